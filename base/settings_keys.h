// The keys of a settings record: one table per owner names each key and the field of the record
// it holds, and the loops here read the table at start-up and write it back at exit, in its order.
// A key's kind follows from its field: an int is an integer, a float a length (inches, written
// "%4.4f"), an array of ints a list of integers separated by commas. A missing integer or length
// takes the value a new record has, so the record's initial values are the only defaults.
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"

// A key and the field it holds, through the one accessor of its kind (the others are null).
template <class Record>
struct SettingsKey {
  const char* name;
  int& (*integer)(Record& record) = nullptr;
  float& (*length)(Record& record) = nullptr;
  std::span<int> (*integers)(Record& record) = nullptr;
};

namespace settings_keys_detail {

template <class T>
struct MemberOf;
template <class Value, class Record>
struct MemberOf<Value Record::*> {
  using type = Record;
};

// The field that a path of member pointers leads to from an object.
template <auto member, auto... rest, class Object>
auto& FieldOf(Object& object) {
  if constexpr (sizeof...(rest) == 0)
    return object.*member;
  else
    return FieldOf<rest...>(object.*member);
}

template <auto first, auto... rest>
struct FieldPath {
  using Record = typename MemberOf<decltype(first)>::type;
  static auto& Of(Record& record) { return FieldOf<first, rest...>(record); }
  using Value = std::remove_reference_t<decltype(Of(std::declval<Record&>()))>;
  static int& Integer(Record& record) { return Of(record); }
  static float& Length(Record& record) { return Of(record); }
  static std::span<int> Integers(Record& record) { return Of(record); }
};

}  // namespace settings_keys_detail

// The key of a field (KeyOf<&Options::KeepDIB>("KeepDIB")) or of a field of a field
// (KeyOf<&FilterSettings::matrix, &MatrixRecord::boost>("MatBright")).
template <auto first, auto... rest>
constexpr auto KeyOf(const char* name) {
  using Path = settings_keys_detail::FieldPath<first, rest...>;
  SettingsKey<typename Path::Record> key{name};
  if constexpr (std::is_same_v<typename Path::Value, int>)
    key.integer = &Path::Integer;
  else if constexpr (std::is_same_v<typename Path::Value, float>)
    key.length = &Path::Length;
  else {
    static_assert(std::is_same_v<std::remove_extent_t<typename Path::Value>, int>,
                  "a key holds ints or floats");
    key.integers = &Path::Integers;
  }
  return key;
}

inline constexpr const char* kSettingsLengthFormat = "%4.4f";

// Reads every key of the table (SettingsKeys or kinds derived from them) into record from the
// program's section of file. False when a list of integers is missing or short: the numbers
// before the gap are stored, and the owner decides what the list becomes.
template <class Keys, class Record>
bool ReadSettingsKeys(const Keys& keys, Record& record, const std::string& file = ProgramSettings().file) {
  const std::string& section = ProgramSettings().section;
  Record fresh{};  // its fields hold the defaults
  bool listsComplete = true;
  for (const SettingsKey<Record>& key : keys) {
    if (key.integer) {
      key.integer(record) = GetPrivateProfileInt(section, key.name, key.integer(fresh), file);
    } else if (key.length) {
      key.length(record) = static_cast<float>(ReadProfileFloat(section, key.name, key.length(fresh), file));
    } else {
      const std::span<int> values = key.integers(record);
      if (!ReadProfileInts(section, key.name, values.data(), static_cast<int>(values.size()), file))
        listsComplete = false;
    }
  }
  return listsComplete;
}

// Writes every key of the table from record into the program's section of the file the settings
// writer has open.
template <class Keys, class Record>
void WriteSettingsKeys(const Keys& keys, Record& record) {
  const std::string& section = ProgramSettings().section;
  for (const SettingsKey<Record>& key : keys) {
    if (key.integer) {
      PutProfileInt(section, key.name, key.integer(record));
    } else if (key.length) {
      PutProfileFloat(section, key.name, key.length(record), kSettingsLengthFormat);
    } else {
      const std::span<int> values = key.integers(record);
      PutProfileInts(section, key.name, values.data(), static_cast<int>(values.size()));
    }
  }
}
