#pragma once
// The game's asset store, reached as engine.assets(): every asset has an address (a
// plain name such as "Tray" or "Level_3") and a kind.
//
// - Text assets are the files under the assets folder, found recursively; a file's
//   address is its name without the extension (assets/config/Level_1.csv is
//   "Level_1"). The folder is $CB_ASSETS_DIR, else the repository's assets/.
// - Object templates, sprites and audio clips are registered by content code with a
//   loader; scenes are registered with their builder and load through the scene manager.
//
// Loads are cached: an address is loaded once per kind and shared afterwards. An
// address that is not known answers "not found" (a null handle or a null asset) and
// never throws; a loader that fails gives a finished handle holding the reason.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"

namespace engine {

class AssetRegistry {
public:
    using Loader = std::function<std::shared_ptr<const void>()>;

    explicit AssetRegistry(SceneManager& scenes);

    // $CB_ASSETS_DIR, else the source tree's assets folder.
    static std::filesystem::path DefaultAssetsDir();
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    // Looks for text assets in `dir` from now on (the files are listed on next use).
    void SetAssetsDir(std::filesystem::path dir);

    // Registration (content code). A second registration of the same address and kind
    // replaces the first and drops its cached asset.
    void RegisterTemplate(std::string address, ObjectTemplate::Builder builder);
    template <class T>
    void Register(std::string address, std::function<std::shared_ptr<const T>()> loader) {
        RegisterLoader(AssetKindOf<T>::value, std::move(address),
                       [l = std::move(loader)]() -> std::shared_ptr<const void> { return l(); });
    }
    void RegisterScene(std::string address, std::string path, SceneBuilder builder);

    bool Contains(std::string_view address, AssetKind kind);

    // A finished handle, or null when the address is not known as this kind.
    AssetHandlePtr LoadSync(std::string_view address, AssetKind kind);
    // A handle that finishes on a later frame, or null when the address is not known.
    AssetHandlePtr LoadAsync(std::string_view address, AssetKind kind);
    // The asset itself, or null (unknown address or failed load).
    template <class T>
    std::shared_ptr<const T> Load(std::string_view address) {
        auto h = LoadSync(address, AssetKindOf<T>::value);
        return h ? h->template Get<T>() : nullptr;
    }
    // Starts loading a registered scene by its address or its path; null when neither
    // names a known scene.
    std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view address, LoadSceneMode mode);

    // Finishes the asynchronous loads requested before this frame (the engine calls it
    // once per frame).
    void ProcessPendingLoads();
    bool hasPendingLoads() const { return !pending_.empty(); }

    // Addresses of the text assets found under the assets folder, sorted.
    std::vector<std::string> TextAddresses();

private:
    using Key = std::pair<AssetKind, std::string>;
    void RegisterLoader(AssetKind kind, std::string address, Loader loader);
    void ScanTextAssets();
    std::optional<Loader> FindLoader(AssetKind kind, const std::string& address);
    void Complete(AssetHandle& handle);

    SceneManager& scenes_;
    std::filesystem::path assetsDir_;
    bool scanned_ = false;
    std::map<std::string, std::filesystem::path, std::less<>> textFiles_;
    std::map<Key, Loader> loaders_;
    std::map<std::string, std::string, std::less<>> scenePaths_;
    std::map<Key, std::shared_ptr<const void>> cache_;
    std::vector<AssetHandlePtr> pending_;
};

}  // namespace engine
