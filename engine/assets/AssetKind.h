#pragma once
// The kinds of asset an address can name. One address may name assets of several
// kinds (a "Tray" template and a "Tray" sprite); the kind asked for picks one.
// AssetKindOf<T> maps an asset class to its kind for the typed calls.
namespace engine {

class ObjectTemplate;
class Sprite;
class TextAsset;
class AudioClip;

enum class AssetKind { ObjectTemplate, Sprite, Text, AudioClip, Scene };

const char* AssetKindName(AssetKind kind);

template <class T>
struct AssetKindOf;
template <>
struct AssetKindOf<ObjectTemplate> {
    static constexpr AssetKind value = AssetKind::ObjectTemplate;
};
template <>
struct AssetKindOf<Sprite> {
    static constexpr AssetKind value = AssetKind::Sprite;
};
template <>
struct AssetKindOf<TextAsset> {
    static constexpr AssetKind value = AssetKind::Text;
};
template <>
struct AssetKindOf<AudioClip> {
    static constexpr AssetKind value = AssetKind::AudioClip;
};

}  // namespace engine
