#pragma once

#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Files.h>
#include <Tovarine/Support/PropertyList.h>

// Conversions between property lists and typed values.

namespace Tovarine {

/// How a type is stored in a property list. Texts, numbers, booleans, lists, maps and the library's
/// records each specialise it, with a static `decode` and a static `encode`.
template <typename T>
struct Coding;

/// Throws DecodingError, which names the key at fault. A real takes a stored integer, and an
/// integer takes a stored real that is whole; no other kind stands in for another.
template <typename T>
T decode(const PropertyList& list) {
    return Coding<T>::decode(list);
}

template <typename T>
PropertyList encode(const T& value) {
    return Coding<T>::encode(value);
}

/// Throws FileError, or a DecodingError that also names the file.
template <typename T>
T decodeFile(const std::string& path) {
    try {
        return decode<T>(readPropertyList(readFile(path)));
    } catch (const DecodingError& error) {
        throw error.inFile(path);
    }
}

/// Replaces the file atomically. Throws EncodingError or FileError.
template <typename T>
void encodeFile(const std::string& path, const T& value) {
    writeFile(path, writePropertyList(encode(value)));
}

/// The array or dictionary that `list` is. Throws DecodingError (typeMismatch).
const Array& arrayOf(const PropertyList& list);
const Dictionary& dictionaryOf(const PropertyList& list);

/// Decodes the value stored under `key`, naming the key in any failure.
template <typename T>
T decodeEntry(const Name& key, const PropertyList& value) {
    try {
        return decode<T>(value);
    } catch (const DecodingError& error) {
        throw error.underKey(key.spelling());
    }
}

template <typename T>
std::optional<T> decodeIfPresent(const Dictionary& dictionary, const Name& key) {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end()) {
        return std::nullopt;
    }
    return decodeEntry<T>(key, entry->second);
}

template <typename T>
T decodeRequired(const Dictionary& dictionary, const Name& key) {
    std::optional<T> value = decodeIfPresent<T>(dictionary, key);
    if (!value) {
        throw DecodingError(DecodingError::Kind::keyNotFound, key.spelling() + ": key not found");
    }
    return std::move(*value);
}

template <>
struct Coding<std::string> {
    static std::string decode(const PropertyList& list);
    static PropertyList encode(const std::string& text) { return text; }
};

template <>
struct Coding<Name> {
    static Name decode(const PropertyList& list);
    static PropertyList encode(const Name& name) { return name.spelling(); }
};

template <>
struct Coding<std::int64_t> {
    static std::int64_t decode(const PropertyList& list);
    static PropertyList encode(std::int64_t integer) { return integer; }
};

template <>
struct Coding<double> {
    static double decode(const PropertyList& list);
    static PropertyList encode(double real) { return real; }
};

template <>
struct Coding<bool> {
    static bool decode(const PropertyList& list);
    static PropertyList encode(bool boolean) { return boolean; }
};

template <typename Item>
struct Coding<std::vector<Item>> {
    static std::vector<Item> decode(const PropertyList& list) {
        const Array& array = arrayOf(list);
        std::vector<Item> items;
        items.reserve(array.size());
        for (const PropertyList& item : array) {
            items.push_back(Coding<Item>::decode(item));
        }
        return items;
    }

    static PropertyList encode(const std::vector<Item>& items) {
        Array array;
        array.reserve(items.size());
        for (const Item& item : items) {
            array.push_back(Coding<Item>::encode(item));
        }
        return array;
    }
};

template <typename Item>
struct Coding<std::map<Name, Item>> {
    static std::map<Name, Item> decode(const PropertyList& list) {
        std::map<Name, Item> items;
        for (const auto& [key, value] : dictionaryOf(list)) {
            items.emplace_hint(items.end(), key, decodeEntry<Item>(key, value));
        }
        return items;
    }

    static PropertyList encode(const std::map<Name, Item>& items) {
        Dictionary dictionary;
        for (const auto& [key, item] : items) {
            dictionary.emplace_hint(dictionary.end(), key, Coding<Item>::encode(item));
        }
        return dictionary;
    }
};

} // namespace Tovarine
