/*
 * Moves the values of one settings section between the files and the plain members of a struct. A
 * table lists key names with pointers to members, and the type of each member picks the matching
 * read or write call of `TTacticClass`. A new setting thus needs only a member with its default
 * and a row in the table.
 */
#pragma once

#include "core/settings/tactic_class.h"

#include <variant>
#include <vector>

/// Ties the keys of a section to the members of `Keys`, whose initial values are the defaults.
template <typename Keys>
struct KeyTable {
    struct Key {
        const char* name;
        std::variant<bool Keys::*, int Keys::*, Currency Keys::*, QString Keys::*> member;
    };

    void Read(const TTacticClass& tactic, Keys& values) const
    {
        // Back to the defaults first, since each member's present value is passed on as the
        // fallback. If `AutoQueryTime` is 20 in memory and its key is absent, the fallback is 5
        // again, not 20.
        values = {};
        for (const std::vector<Key>* keys : {&saved, &readOnly}) {
            for (const Key& key : *keys)
                std::visit([&](auto member) { Read(tactic, key.name, values.*member); }, key.member);
        }
    }

    void Write(TTacticClass& tactic, const Keys& values) const
    {
        // `readOnly` is left out on purpose of the table: its keys are loaded but not stored.
        for (const Key& key : saved)
            std::visit([&](auto member) { Write(tactic, key.name, values.*member); }, key.member);
    }

    QString section;
    std::vector<Key> saved;
    std::vector<Key> readOnly;

private:
    // `T` is the type of the member that the variant holds, so the branch is chosen at compile
    // time.
    template <typename T>
    void Read(const TTacticClass& tactic, const char* key, T& value) const
    {
        if constexpr (std::same_as<T, bool>)
            value = tactic.ReadBool(section, key, value);
        else if constexpr (std::same_as<T, int>)
            value = tactic.ReadInteger(section, key, value);
        else if constexpr (std::same_as<T, Currency>)
            value = tactic.ReadFloat(section, key, value);
        else
            value = tactic.ReadString(section, key, value);
    }

    template <typename T>
    void Write(TTacticClass& tactic, const char* key, const T& value) const
    {
        if constexpr (std::same_as<T, bool>)
            tactic.WriteBool(section, key, value);
        else if constexpr (std::same_as<T, int>)
            tactic.WriteInteger(section, key, value);
        else if constexpr (std::same_as<T, Currency>)
            tactic.WriteFloat(section, key, value);
        else
            tactic.WriteString(section, key, value);
    }
};

/// An on/off key that a section keeps in an array.
struct FlagKey {
    const char* name;
    // The value when the key is absent.
    bool fallback;
};
