/*
 * Gathers stateless helpers for random draws, bit sets, paths, escaping and questions about the
 * device. The random draws all end in the shared Random instance, and what is asked of the device
 * goes through Host. The bit functions share one mask builder, which also checks the position, so
 * a byte and an int differ only in their last allowed position.
 */
#include "foundation/util.h"

#include <bit>
#include <cctype>
#include <limits>

#include "foundation/log.h"
#include "platform/runtime/crypto.h"
#include "platform/runtime/files.h"
#include "platform/runtime/random.h"
#include "platform/services/host.h"

namespace {

constexpr int kByteBits = 8;
constexpr int kIntBits = 16;
constexpr std::string_view kStoreSuffix = ".googlestore";

int BitMask(int pos, int lastPos) {
    // Position 0 yields an empty mask, so testing it gives false and setting or clearing it
    // changes nothing. Position 3 yields 4, and position 9 of a byte throws.
    if (pos < 0 || pos > lastPos) ThrowOutOfRange(pos, lastPos + 1);
    return pos == 0 ? 0 : 1 << (pos - 1);
}

std::string WithForwardSlashes(std::string_view path) { return Replace(path, "\\", "/"); }

std::string AfterLast(std::string_view text, char separator) {
    const std::size_t at = text.rfind(separator);
    return at == text.npos ? "" : std::string(text.substr(at + 1));
}

}  // namespace

int Util::Next() { return Next(std::numeric_limits<int>::max()); }

int Util::Next(int maxValue) { return Random::Instance().Next(maxValue); }

int Util::Next(int minValue, int maxValue) { return Random::Instance().Next(minValue, maxValue); }

int Util::getRandomSeedValue(const List<int>& dataList) {
    // The positions themselves are the rows being drawn. Weights 1, 3, 0 total 4: a roll of 0
    // gives position 0, rolls 1 to 3 give position 1, and position 2 is never drawn.
    List<int> positions;
    for (int position = 0; position < dataList.Count(); ++position) positions.Add(position);
    return PickWeighted(positions, [&](int position) { return dataList[position]; });
}

std::string Util::sha256_hash(std::string_view value) { return ToHex(Sha256(value)); }

float Util::CalcPercent(int nCur, int nTotal) {
    // Converting before the division keeps the fraction: 1 of 3 gives about 33.3, where integers
    // would give 0.
    return CalcPercent(static_cast<float>(nCur), static_cast<float>(nTotal));
}

std::optional<Decimal> Util::ToNullableDecimal(std::string_view val) {
    return val.empty() ? std::nullopt : std::optional(Decimal::Parse(val));
}

bool Util::isBit(std::uint8_t value, int pos) { return (value & BitMask(pos, kByteBits)) != 0; }

bool Util::isBit(int value, int pos) { return (value & BitMask(pos, kIntBits)) != 0; }

std::uint8_t Util::setBit(std::uint8_t value, int pos) {
    return static_cast<std::uint8_t>(value | BitMask(pos, kByteBits));
}

int Util::setBit(int value, int pos) { return value | BitMask(pos, kIntBits); }

std::uint8_t Util::resetBit(std::uint8_t value, int pos) {
    return static_cast<std::uint8_t>(value & ~BitMask(pos, kByteBits));
}

int Util::resetBit(int value, int pos) { return value & ~BitMask(pos, kIntBits); }

std::string Util::ToBinString(int value, int strLength, char zeroChar, int sepGap, std::string_view sepStr) {
    const int significant = std::bit_width(static_cast<unsigned>(value));
    // `strLength` is a minimum: a wider value is written in full, and 0 still gets one digit. A
    // negative value has 32 significant bits.
    const int length = std::max({strLength, significant, 1});
    std::string text;
    for (int written = 0; written < length; ++written) {
        // Groups are counted from the left, so 5 with length 6, gap 4 and a blank reads "0001 01".
        // Digits beyond `strLength` get no separator.
        if (sepGap > 0 && written > 0 && written < strLength && written % sepGap == 0) text += sepStr;
        const int bit = length - 1 - written;
        // GetIntToBit wraps its index at 32, so without the first test a padding digit at bit 32
        // would repeat bit 0.
        text += bit < significant && GetIntToBit(value, bit) ? '1' : zeroChar;
    }
    return text;
}

std::string Util::ProjectBasePath(std::string_view RelativePathName) {
    const std::string path = WithForwardSlashes(RelativePathName);
    // The added slash depends on the path so that exactly one follows the dots: "a/b" and "/a/b"
    // both end in "/../a/b".
    return ProgramFolder() + (path.empty() || path.starts_with('/') ? "/.." : "/../") + path;
}

std::string Util::GetFilePath(std::string_view filePathName) {
    const std::string path = WithForwardSlashes(filePathName);
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
}

std::string Util::GetFileName(std::string_view filePathName) {
    return AfterLast(WithForwardSlashes(filePathName), '/');
}

std::string Util::GetFileExt(std::string_view filePathName) { return AfterLast(filePathName, '.'); }

std::string Util::GetPureFileName(std::string_view filePathName) {
    if (!Contains(filePathName, ".")) return "";
    // GetFileName gives nothing for a path without a slash, so one is put in front: "icon.png"
    // becomes "/icon.png" and then "icon". A dot only in a folder name, as in "a.b/c", ends in the
    // error below.
    const std::string name = GetFileName(Format("/{0}", filePathName));
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos) throw Error(Format("The last dot of \"{0}\" is not in its file name", filePathName));
    return name.substr(0, dot);
}

std::string Util::EscapeURL(std::string_view str) {
    // Escaped as a web form escapes it, whose blank "+" then becomes "%20".
    std::string escaped;
    for (const char character : str) {
        // A plain char may be negative, which isalnum does not accept and which would not format
        // as two hex digits.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || Contains("*-._", std::string_view(&character, 1))) {
            escaped += character;
        } else if (character == ' ') {
            escaped += "%20";
        } else {
            escaped += Format("%{0:X2}", static_cast<int>(byte));
        }
    }
    return escaped;
}

void Util::OpenEmail(std::string_view strAddress, std::string_view strSubject, std::string_view strBody) {
    if (strAddress.empty()) return;
    // Escaping turns an "&" in the subject or body into "%26", so it cannot start another field of
    // the link.
    const std::string link =
        Format("mailto:{0}?subject={1}&body={2}", strAddress, EscapeURL(strSubject), EscapeURL(strBody));
    Log::Normal("OpenEmail() - " + link);
    Host::Instance().OpenLink(link);
}

std::string Util::GetVersion() { return Host::Instance().Facts().applicationVersion + std::string(kStoreSuffix); }

// The engine is part of this program and has its version.
std::string Util::GetEngineVersion() { return GetVersion(); }

bool Util::IsNetworkOnline() { return Host::Instance().IsNetworkReachable(); }

bool Util::IsTablet(int screenWidth, int screenHeight, float dpi) {
    constexpr int kMinLongerSide = 800;
    constexpr double kMinDiagonalInches = 6.5;
    // The diagonal in pixels divided by the dots per inch gives inches: 1280 x 800 at 160 is about
    // 9.4 and passes, while 1920 x 1080 at 400 is about 5.5 and does not.
    return !IsMouseCursorPlatform() && std::max(screenWidth, screenHeight) >= kMinLongerSide &&
           std::hypot(screenWidth, screenHeight) / dpi >= kMinDiagonalInches;
}

float Util::GetiOSVersion() {
    // Only the first two characters after the system's name are read, so "iOS 17.2" gives 17. Text
    // that is not a number gives 0.
    const std::string version = Replace(Replace(Host::Instance().Facts().operatingSystem, "iOS ", ""), "iPadOS ", "");
    return static_cast<float>(TryParseDouble(version.substr(0, 2)).value_or(0));
}

bool Util::IsMouseCursorPlatform() { return Host::Instance().Facts().platform == HostPlatform::Desktop; }
