#pragma once

#include <deque>

#include "platform/widgets/sprite.h"

/// Fetches web images one at a time. Each stays in memory until the next login and, when asked, on the device until
/// its term is over. The queue ends with its scene.
class DownLoadTexture : public Component {
public:
    static DownLoadTexture& Instance();
    static void Remove();

    /// Shows a banner at once from memory or from the device, or else queues it.
    void Show(const std::string& url, Texture& texture);
    /// Queues an image. An empty address is ignored, and one that is not of the web shows the default picture.
    void Add(const std::string& url, Texture* texture, bool fileSave);

    /// Where the device's copy of an image lies, whether or not there is one.
    static std::string GetFullFileUrl(std::string_view url);
    /// None when the copy is missing, damaged or expired. An expired one is deleted.
    Shared<Image> LoadTexture(std::string_view url) const;
    /// Deletes a file that is at least that old. True when it did.
    static bool RemoveImageWhereTerm(const std::string& path, std::int64_t seconds);
    static void RemoveDirectoryWhereTerm(const std::string& folder, std::int64_t seconds);

private:
    struct DownLoadData {
        std::string _url;
        Handle<Texture> _texture;
        bool _fileSave = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    Routine Download(DownLoadData data);
    /// `asPng` is the file that the image came as, when it is a PNG.
    void EndDownLoad(const DownLoadData& data, const Shared<Image>& image, bool fade, const std::string& asPng = "");

    Shared<Image> _defaultImage;
    std::int64_t _removeTerm = 0;
    std::deque<DownLoadData> _downLoadList;
    int _curDownLoad = 0;
    float _coolDown = 0;
};
