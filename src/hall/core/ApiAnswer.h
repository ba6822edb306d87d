#pragma once

#include "base/Json.h"
#include "base/Log.h"

#include <optional>
#include <string>

namespace veruvu {

/// The part that almost every answer of the web API carries beside its payload.
struct Envelope {
    /// The server did what was asked. Absent counts as false.
    bool IsSuccess = false;
    /// The server's text for the player; empty when it gave none.
    std::string Message;

    VERUVU_FIELDS(IsSuccess, Message)
};

/// Whether the server says it did what was asked. Records that spell it otherwise bring their own overload.
template <class T>
bool saysSuccess(const T& record) {
    if constexpr (requires { record.IsSuccess; })
        return record.IsSuccess;
    else
        return true; // lists and texts carry no flag: their presence is the answer
}

/// How one web call ended: `ok` when the request came back with a success status in time, and `data`, the
/// answer decoded into its record. `data` is nothing when `ok` is false, and nothing for an empty body.
template <class T>
struct ApiAnswer {
    bool ok = false;
    std::optional<T> data;

    /// The call came back with data and the server did what was asked. An answer without data is a refusal.
    bool succeeded() const { return ok && data && saysSuccess(*data); }

    /// The server's text, when it gave one.
    std::optional<std::string> message() const {
        if constexpr (requires { data->Message; }) {
            if (data && !data->Message.empty())
                return data->Message;
        }
        return std::nullopt;
    }

    /// The server's text, or `fallback` when it gave none.
    std::string messageOr(std::string_view fallback) const {
        return message().value_or(std::string(fallback));
    }
};

/// The answer of one call, as its receiver gets it: `data` decoded into the record. A body of another kind
/// than the record is a failed call, logged under `what`, a path or a name that holds no query.
template <class T>
ApiAnswer<T> decodeAnswer(bool ok, const std::optional<Json>& data, std::string_view what) {
    if (!ok)
        return {};
    if (!data)
        return {true, std::nullopt};
    auto record = decodeJson<T>(*data);
    if (!record) {
        logWarning("the answer to {} is not of the kind expected", what);
        return {};
    }
    return {true, std::move(record)};
}

} // namespace veruvu
