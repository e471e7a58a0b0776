#pragma once

#include <QString>

#include <cstdint>
#include <utility>

/// What became of a request to a server.
enum class RequestOutcome : std::uint8_t {
    Accepted,
    Refused, ///< The server said no, or the request could not be made: it was not carried out.
    Unsent,  ///< The connection was down, so nothing went out, and nothing after it will either.
    Unknown, ///< It went out, and its answer was lost: the server may have carried it out.
};

/// A request's outcome with the reason that belongs to it, so that a screen reads both from one value and never shows
/// an unknown outcome as a refusal. There is no default: a result that nobody set must not read as accepted.
///
///     if (const RequestResult result = request.Execute("PL_Flat", body); !result)
///         ShowError(result.IsUnknown() ? unknownText(result.Reason()) : refusedText(result.Reason()));
class RequestResult {
public:
    RequestResult(RequestOutcome outcome, QString reason)
        : outcome_(outcome)
        , reason_(std::move(reason))
    {
    }

    static RequestResult Accepted() { return {RequestOutcome::Accepted, {}}; }
    static RequestResult Refused(QString reason) { return {RequestOutcome::Refused, std::move(reason)}; }
    static RequestResult Unsent(QString reason) { return {RequestOutcome::Unsent, std::move(reason)}; }
    static RequestResult Unknown(QString reason) { return {RequestOutcome::Unknown, std::move(reason)}; }

    RequestOutcome Outcome() const { return outcome_; }
    /// Why it was not accepted; empty when it was.
    const QString& Reason() const { return reason_; }

    bool IsAccepted() const { return outcome_ == RequestOutcome::Accepted; }
    bool IsUnknown() const { return outcome_ == RequestOutcome::Unknown; }
    bool IsUnsent() const { return outcome_ == RequestOutcome::Unsent; }
    explicit operator bool() const { return IsAccepted(); }

    friend bool operator==(const RequestResult&, const RequestResult&) = default;

private:
    RequestOutcome outcome_;
    QString reason_;
};
