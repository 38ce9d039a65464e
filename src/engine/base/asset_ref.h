#pragma once
// A reference to an asset by its resource path ("Prefabs/UI/bag", "Sprites/bg.svg"). The asset is loaded
// on first use and cached; the path is what files store, so a reference survives save and reload.
#include <memory>
#include <string>

namespace engine {

// Implemented per asset type by the asset cache; throws engine::AssetError when the file is missing or bad.
template <class T>
std::shared_ptr<T> loadAsset(const std::string& path);

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    explicit operator bool() const { return !path_.empty(); }
    T* get() const {
        if (!cached_ && !path_.empty()) cached_ = loadAsset<T>(path_);
        return cached_.get();
    }
    T* operator->() const { return get(); }
    bool operator==(const AssetRef& o) const { return path_ == o.path_; }

private:
    std::string path_;
    mutable std::shared_ptr<T> cached_;
};

}  // namespace engine
