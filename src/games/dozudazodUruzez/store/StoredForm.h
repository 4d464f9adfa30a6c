#pragma once

#include "games/dozudazodUruzez/model/AOptionsObject.h"
#include "platform/sql/SqlConnection.h"

/// The forms in which values lie in the database. Lists and pictures are AMF 3 values.
namespace dozu::stored {

/// Not-a-number and a null text are written as NULL.
SqlValue write(double number);
SqlValue write(int number);
SqlValue write(bool flag);
SqlValue write(const QString& text);
SqlValue write(const QStringList& texts);
SqlValue write(const Switches& switches);
SqlValue write(const QByteArray& bytes);

/// Each throws `DecodeError` on a value of another form and then leaves its target as it was. NULL gives a null
/// text, and leaves a number or a flag as it is.
void read(const SqlValue& value, double& number);
void read(const SqlValue& value, int& number);
void read(const SqlValue& value, bool& flag);
void read(const SqlValue& value, QString& text);
void read(const SqlValue& value, QStringList& texts);
/// The stored list has to be as long as `switches`.
void read(const SqlValue& value, Switches& switches);
void read(const SqlValue& value, QByteArray& bytes);

/// The undecoded bytes of an Object column. Throws `DecodeError` when it holds none.
const QByteArray& blobOf(const SqlValue& value);

} // namespace dozu::stored
