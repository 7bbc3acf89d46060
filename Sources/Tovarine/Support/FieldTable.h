/*
 * Decodes and encodes a record by walking a table that pairs keys with pointers to optional
 * members. The type of each pointer selects the Coding, so one loop serves fields of different
 * types. A key that the table lacks is passed over in decoding, and is therefore absent when the
 * record is encoded again.
 */
#pragma once

#include <Tovarine/Support/Coding.h>

#include <array>
#include <span>
#include <variant>

// Coding for records whose fields are all optional, driven by one table of those fields.

namespace Tovarine {

template <typename Record>
struct Field {
    template <typename T>
    using Member = std::optional<T> Record::*;

    const char* key;
    std::variant<Member<std::string>, Member<std::int64_t>, Member<double>, Member<bool>,
                 Member<std::vector<std::int64_t>>, Member<std::vector<double>>>
        member;
};

template <typename Record>
Record decodeFields(const PropertyList& list, std::span<const Field<Record>> fields) {
    const Dictionary& dictionary = dictionaryOf(list);
    Record record;
    for (const Field<Record>& field : fields) {
        // T is deduced from the member pointer, because decodeIfPresent() cannot deduce it from
        // its arguments.
        const auto decodeMember = [&]<typename T>(std::optional<T> Record::*member) {
            record.*member = decodeIfPresent<T>(dictionary, field.key);
        };
        std::visit(decodeMember, field.member);
    }
    return record;
}

template <typename Record>
PropertyList encodeFields(const Record& record, std::span<const Field<Record>> fields) {
    Dictionary dictionary;
    for (const Field<Record>& field : fields) {
        const auto encodeMember = [&](auto member) {
            // This tests presence, not the value: a stored false or 0 is still written.
            if (const auto& value = record.*member) {
                dictionary.emplace(field.key, encode(*value));
            }
        };
        std::visit(encodeMember, field.member);
    }
    return dictionary;
}

} // namespace Tovarine
