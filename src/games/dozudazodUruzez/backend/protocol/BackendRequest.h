#pragma once

#include "platform/net/HttpClient.h"

#include <QString>

#include <vector>

namespace dozu {

/// Joins the elements of a list inside one parameter or reply value.
inline constexpr QChar listSeparator = u'ü';

QString joinIds(const std::vector<double>& ids);

/// An endpoint with its parameters, in the order in which they were added, and the envelope they travel in.
class BackendRequest {
public:
    explicit BackendRequest(const char* path);

    /// Joins the value in as it is, except for "&", "=" and "%", which would change the other parameters.
    BackendRequest& add(const char* name, const QString& value);
    BackendRequest& add(const char* name, double value);

    /// Joins the value in as percent-encoded UTF-8.
    BackendRequest& addEscaped(const char* name, const QString& value);

    /// A form field beside the enciphered parameters.
    BackendRequest& addPlainField(const char* name, const QString& value);

    const QString& path() const { return m_path; }
    /// Whether a parameter of that name was added.
    bool has(const char* name) const;

    /// The form fields: `timestamp`, `cip0` with the enciphered access code and parameters, and the plain ones.
    std::vector<HttpRequest::Field> seal(const QString& accessCode, const QByteArray& key, double now) const;

private:
    BackendRequest& append(const char* name, const QString& encodedValue);

    QString m_path;
    QString m_parameters;
    std::vector<HttpRequest::Field> m_plainFields;
};

} // namespace dozu
