#pragma once
// Typing into an edit box key by key as its window does: a decimal field's point becomes its comma first,
// then the field's own filter judges the key against the text so far; a refused key is not inserted.
#include <functional>
#include <string>
#include <string_view>

#include "core/text/Quantity.h"

namespace brenvoll::testing {

enum class FieldKind { Whole, Decimal };

struct TypedField {
    std::string text;
    int refused = 0;
};

// accepts(key, text): whether the field's filter lets key into text.
inline TypedField typeKeys(std::string_view keys, FieldKind kind,
                           const std::function<bool(char, const std::string&)>& accepts) {
    TypedField field;
    for (char typed : keys) {
        const char key = kind == FieldKind::Decimal ? text::decimalFieldKey(typed) : typed;
        if (accepts(key, field.text))
            field.text += key;
        else
            ++field.refused;
    }
    return field;
}

}  // namespace brenvoll::testing
