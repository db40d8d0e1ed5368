/*
 * Turns an address and a kind into a loaded asset. LoadSync and LoadAsync both check the address
 * with Contains and make a handle; the first passes it to Complete straight away, the second parks
 * it in pending_ until ProcessPendingLoads does so. Complete answers from the cache or runs the
 * loader that FindLoader picks: a file reader for text, a registered loader for the other kinds.
 * Scenes bypass this and go to the SceneManager; only their addresses and paths are kept here.
 */
#include "engine/assets/AssetRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::ObjectTemplate: return "object template";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::Text: return "text";
        case AssetKind::AudioClip: return "audio clip";
        case AssetKind::Scene: return "scene";
    }
    return "unknown";
}

AssetRegistry::AssetRegistry(SceneManager& scenes) : scenes_(scenes), assetsDir_(DefaultAssetsDir()) {}

std::filesystem::path AssetRegistry::DefaultAssetsDir() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("CB_ASSETS_DIR"); dir && *dir) return dir;
    return std::filesystem::path(CB_SOURCE_DIR) / "assets";
}

void AssetRegistry::SetAssetsDir(std::filesystem::path dir) {
    assetsDir_ = std::move(dir);
    scanned_ = false;
    textFiles_.clear();
    // Only text depends on the folder, so the other kinds stay cached. Finished handles keep their
    // asset through their own shared_ptr.
    std::erase_if(cache_, [](const auto& entry) { return entry.first.first == AssetKind::Text; });
}

void AssetRegistry::ScanTextAssets() {
    if (scanned_) return;
    // Set before the folder is checked, so a missing folder is warned about once and not on each
    // lookup. SetAssetsDir clears it to allow another scan.
    scanned_ = true;
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsDir_, ec)) {
        log::Warn("assets folder {} not found; no text assets", assetsDir_.string());
        return;
    }
    // Sorted, so which of two same-named files wins does not depend on the file system.
    std::vector<std::filesystem::path> files;
    // The error-code overloads keep a failed listing from throwing; the files collected up to that
    // point are still used. Names starting with a dot are skipped.
    for (std::filesystem::recursive_directory_iterator it(assetsDir_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename().string().front() != '.') files.push_back(it->path());
    if (ec) log::Warn("listing assets folder {} failed: {}", assetsDir_.string(), ec.message());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // emplace leaves an existing entry alone: of a/Level_1.csv and b/Level_1.txt, both
        // "Level_1", the one under a/ sorts first and stays.
        auto [it, added] = textFiles_.emplace(file.stem().string(), file);
        if (!added)
            log::Warn("text asset \"{}\" is both {} and {}; using the first", it->first, it->second.string(),
                      file.string());
    }
}

std::vector<std::string> AssetRegistry::TextAddresses() {
    ScanTextAssets();
    std::vector<std::string> out;
    for (const auto& [address, file] : textFiles_) out.push_back(address);
    return out;
}

void AssetRegistry::RegisterLoader(AssetKind kind, std::string address, Loader loader) {
    Key key{kind, std::move(address)};
    // Makes the next load run the new loader; this must come before the key is moved away.
    cache_.erase(key);
    loaders_[std::move(key)] = std::move(loader);
}

void AssetRegistry::RegisterTemplate(std::string address, ObjectTemplate::Builder builder) {
    // The template object is made once, here, and each load shares it. The builder does not run
    // until Instantiate.
    auto tmpl = std::make_shared<const ObjectTemplate>(address, std::move(builder));
    RegisterLoader(AssetKind::ObjectTemplate, std::move(address), [tmpl] { return tmpl; });
}

void AssetRegistry::RegisterScene(std::string address, std::string path, SceneBuilder builder) {
    scenes_.Register(address, path, std::move(builder));
    scenePaths_[std::move(address)] = std::move(path);
}

std::optional<AssetRegistry::Loader> AssetRegistry::FindLoader(AssetKind kind, const std::string& address) {
    if (kind == AssetKind::Text) {
        ScanTextAssets();
        auto it = textFiles_.find(address);
        if (it == textFiles_.end()) return std::nullopt;
        return [address, file = it->second]() -> std::shared_ptr<const void> {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // Tests `in`, not `text`: copying an empty file sets the fail bit on `text`, yet it
            // should load as an empty asset.
            if (!in) throw std::runtime_error("cannot read " + file.string());
            return std::make_shared<const TextAsset>(address, file, text.str());
        };
    }
    auto it = loaders_.find(Key{kind, address});
    if (it == loaders_.end()) return std::nullopt;
    return it->second;
}

bool AssetRegistry::Contains(std::string_view address, AssetKind kind) {
    if (kind == AssetKind::Scene) {
        if (scenePaths_.find(address) != scenePaths_.end()) return true;
        // A scene is also known by its build-list path ("Assets/Scenes/Hall.unity").
        for (const auto& [name, path] : scenePaths_)
            if (path == address) return true;
        return false;
    }
    // Only checks that a loader exists without running it, so a load of a contained address can
    // still fail.
    return FindLoader(kind, std::string(address)).has_value();
}

void AssetRegistry::Complete(AssetHandle& handle) {
    const Key key{handle.kind(), handle.address()};
    // Also serves requests queued together: the first one loads the asset and the later ones find
    // it here.
    if (auto it = cache_.find(key); it != cache_.end()) {
        handle.Finish(it->second, {});
        return;
    }
    std::string error;
    std::shared_ptr<const void> asset;
    if (handle.kind() == AssetKind::Scene) {
        error = "scenes load through LoadScene";
    } else if (auto loader = FindLoader(handle.kind(), handle.address())) {
        // A throwing loader becomes the handle's error text, so one bad asset does not stop the
        // rest of a pending batch.
        try {
            asset = (*loader)();
            if (!asset) error = "the loader produced nothing";
        } catch (const std::exception& e) {
            error = e.what();
        }
    } else {
        error = "not found";  // unregistered between request and completion
    }
    // Failures are not cached, so a later request tries the loader again.
    if (asset)
        cache_[key] = asset;
    else
        log::Warn("loading {} \"{}\" failed: {}", AssetKindName(handle.kind()), handle.address(), error);
    handle.Finish(std::move(asset), std::move(error));
}

AssetHandlePtr AssetRegistry::LoadSync(std::string_view address, AssetKind kind) {
    if (!Contains(address, kind)) return nullptr;
    auto handle = std::make_shared<AssetHandle>(std::string(address), kind);
    Complete(*handle);
    return handle;
}

AssetHandlePtr AssetRegistry::LoadAsync(std::string_view address, AssetKind kind) {
    if (!Contains(address, kind)) return nullptr;
    auto handle = std::make_shared<AssetHandle>(std::string(address), kind);
    // pending_ shares ownership, so the load still completes if the caller drops its handle.
    pending_.push_back(handle);
    return handle;
}

std::shared_ptr<SceneLoadOperation> AssetRegistry::LoadScene(std::string_view address, LoadSceneMode mode) {
    if (!Contains(address, AssetKind::Scene)) return nullptr;
    return scenes_.LoadScene(address, mode);
}

void AssetRegistry::ProcessPendingLoads() {
    // Loads requested by the callbacks below wait for the next frame.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& handle : batch) Complete(*handle);
}

}  // namespace engine
