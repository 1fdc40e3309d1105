/*
 * Shows pictures from web addresses, looking first in memory, then in the file kept on disk, and
 * last on the web. `Show` answers at once from the first two and otherwise queues the address with
 * `Add`. `OnUpdate` takes one entry at a time and runs `Download`, which looks again before it
 * fetches. `Download` finishes in `EndDownLoad`, which keeps the picture in memory, puts it on the
 * texture, writes the file if asked and starts the pause before the next entry.
 */
#include "net/content/down_load_texture.h"

#include "app/global.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "net/content/data_container.h"
#include "net/content/res_manager.h"
#include "platform/animation/tween.h"
#include "platform/graphics/image.h"
#include "platform/network/http.h"
#include "platform/runtime/files.h"
#include "platform/services/host.h"
#include "ui/scene_component.h"

namespace {

constexpr float kImagePauseSeconds = 0.2f;
constexpr float kImageFadeSeconds = 0.8f;
// Seven days in seconds, 604,800, used when the configured term does not parse as a number.
constexpr std::int64_t kDefaultRemoveTerm = 7 * 24 * 60 * 60;
// The server's data names the addresses, and a body beyond any picture's size is refused: an endless or huge one
// would otherwise be held whole in memory until the memory ran out.
constexpr std::size_t kMaxImageBytes = std::size_t{16} << 20;
constexpr const char* kSlatePixel = "\x2C\x3C\x49\xFF";

/// Only a short run of letters and digits passes, so that an address cannot steer the path.
std::string SafeEnding(std::string_view url) {
    // Counts the ending without its dot. "a/pic.png" gives ".png", while "a/pic.png?v=2" gives
    // nothing because of the "?" and "=".
    constexpr std::size_t kMaxLength = 5;
    const std::size_t dot = url.rfind('.');
    if (dot == url.npos) return {};
    const std::string_view ending = url.substr(dot + 1);
    // The parameter is `unsigned char` because `std::isalnum` is undefined for negative values,
    // which a plain `char` can hold.
    const bool isPlain = std::ranges::all_of(ending, [](unsigned char c) { return std::isalnum(c); });
    return isPlain && ending.size() <= kMaxLength ? std::string(url.substr(dot)) : "";
}

Shared<Image> TryDecodeImage(std::string_view bytes, const std::string& name) try {
    return Image::Decode(bytes, name);
} catch (const Error& error) {
    Log::Warning(error.what());
    return nullptr;
}

/// `asPng` is the image's own PNG file when it came as one, which is kept as it is: encoding it again took a frame.
void SaveImage(const std::string& path, const Image& image, const std::string& asPng) try {
    WriteFile(path, asPng.empty() ? image.ToPng() : asPng);
} catch (const Error& error) {
    Log::Warning(error.what());
}

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

}  // namespace

DownLoadTexture& DownLoadTexture::Instance() { return SceneComponent<DownLoadTexture>("DownLoadTexture"); }

void DownLoadTexture::Remove() { Instance().GetNode().DestroyNow(); }

void DownLoadTexture::OnCreate() {
    _defaultImage = ResManager::GetTexture2D("Common/", "default_friend");
    if (!_defaultImage) _defaultImage = MakeShared<Image>(1, 1, kSlatePixel);
    const std::string term = Global::Instance().GetEnvironmentConfig("REMOVE_DOWNLOADTEXTURE_TERM");
    _removeTerm = TryParseLong(term).value_or(kDefaultRemoveTerm);
}

void DownLoadTexture::Show(const std::string& url, Texture& texture) {
    Shared<Image> image = ResManager::GetDownloadTexture(url);
    if (!image) image = LoadTexture(url);
    if (!image) return Add(url, &texture, true);
    DataContainer::Instance().AddWebImage(url, image);
    texture.SetImage(image);
}

void DownLoadTexture::Add(const std::string& url, Texture* texture, bool fileSave) {
    if (url.empty()) return;
    _downLoadList.push_back({url, texture, fileSave});
    // Each call restarts the pause, so a burst of requests begins to load 0.2 seconds after the
    // last one at the earliest.
    _coolDown = kImagePauseSeconds;
}

std::string DownLoadTexture::GetFullFileUrl(std::string_view url) {
    // The hash gives a name of fixed length without path characters, whatever the address holds.
    return Format("{0}/downloadTexture/{1}{2}", Host::Instance().Facts().dataFolder, Util::sha256_hash(url),
                  SafeEnding(url));
}

Shared<Image> DownLoadTexture::LoadTexture(std::string_view url) const {
    const std::string path = GetFullFileUrl(url);
    // An expired file goes before the read, so the address then counts as not on disk and is
    // fetched anew.
    RemoveImageWhereTerm(path, _removeTerm);
    const std::optional<std::string> bytes = TryReadFile(path);
    return bytes ? TryDecodeImage(*bytes, path) : nullptr;
}

bool DownLoadTexture::RemoveImageWhereTerm(const std::string& path, std::int64_t seconds) {
    const std::optional<double> age = FileAgeInSeconds(path);
    // A missing file has no age and counts as not removed; one exactly `seconds` old is removed.
    if (!age || *age < static_cast<double>(seconds)) return false;
    RemovePath(path);
    return true;
}

void DownLoadTexture::RemoveDirectoryWhereTerm(const std::string& folder, std::int64_t seconds) {
    for (const std::string& path : ListFiles(folder)) RemoveImageWhereTerm(path, seconds);
}

void DownLoadTexture::OnUpdate() {
    if (IsRoutineRunning(_curDownLoad)) return;
    if (_coolDown > 0) {
        _coolDown -= Time().delta;
    } else if (!_downLoadList.empty()) {
        // Copied, because `pop_front` ends the life of the element that a reference would name.
        const DownLoadData next = _downLoadList.front();
        _downLoadList.pop_front();
        _curDownLoad = StartRoutine(Download(next));
    }
}

Routine DownLoadTexture::Download(DownLoadData data) {
    // An address may be queued more than once; a later entry can find here what an earlier one
    // kept.
    Shared<Image> image = ResManager::GetDownloadTexture(data._url);
    if (image) co_return EndDownLoad(data, image, false);

    if (data._fileSave) image = LoadTexture(data._url);
    // Addresses come from the server's data: nothing but the web is fetched.
    const bool isWeb = data._url.starts_with("http://") || data._url.starts_with("https://");
    std::string png;
    if (!image && isWeb) {
        HttpRequest request({.url = data._url, .maxBodyBytes = kMaxImageBytes});
        co_await request.Done();
        if (request.Succeeded())
            image = TryDecodeImage(request.Body(), data._url);
        else
            Log::Normal("Download Fail URL - " + data._url);
        // `TakeBody` comes last, since decoding and the PNG check still read the body.
        if (image && IsPng(request.Body())) png = request.TakeBody();
    }
    EndDownLoad(data, image ? image : _defaultImage, true, png);
}

void DownLoadTexture::EndDownLoad(const DownLoadData& data, const Shared<Image>& image, bool fade,
                                  const std::string& asPng) {
    Log::Format("DownLoadTexture.EndDownLoad() - {0}", data._url);
    _coolDown = kImagePauseSeconds;
    if (image) DataContainer::Instance().AddWebImage(data._url, image);
    // Without a texture the picture is still kept in memory and, if asked, on disk.
    if (data._texture) {
        data._texture->SetImage(image);
        if (fade) TweenAlpha::Begin(data._texture->GetNode(), kImageFadeSeconds, 0, 1);
    }
    // The placeholder is not written: as a file it would pass for the real picture until its term
    // ran out. `image` is not null here, since `OnCreate` sets `_defaultImage` in either case.
    if (data._fileSave && image != _defaultImage) SaveImage(GetFullFileUrl(data._url), *image, asPng);
}
