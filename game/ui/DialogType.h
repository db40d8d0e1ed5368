#pragma once
// The identity of a dialog class: its exact C++ type, its full name ("game::BattleDialog",
// used in messages) and its bare name ("BattleDialog", the template's address after
// "Dialog/").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace game {

struct DialogType {
    std::type_index id;
    std::string fullName;
    std::string name;

    template <class T>
    static DialogType Of() {
        return FromTypeInfo(typeid(T));
    }
    static DialogType FromTypeInfo(const std::type_info& info);
    friend bool operator==(const DialogType& a, const DialogType& b) { return a.id == b.id; }
};

}  // namespace game
