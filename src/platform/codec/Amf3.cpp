/*
 * Searches members in their stored order, so the first of several with the same name is found, and
 * throws the shared type error.
 */
#include "platform/codec/Amf3.h"

#include "platform/codec/DecodeError.h"

#include <algorithm>

namespace dozu::amf3 {

const Value* Object::find(const QString& name) const
{
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? nullptr : &member->value;
}

void Value::throwWrongType()
{
    throw DecodeError("an AMF 3 value is of an unexpected type");
}

} // namespace dozu::amf3
