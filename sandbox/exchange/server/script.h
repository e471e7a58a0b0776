#pragma once

#include "sandbox/exchange/server/connection.h"
#include "sandbox/exchange/server/fields.h"

#include <QMutex>

#include <chrono>
#include <list>
#include <optional>

namespace exchange {

/// A request as it arrived.
struct Received {
    std::uint16_t code = 0; ///< 0 for a history query or a business function,
    QString name;           ///< whose id is here.
    QByteArray body;
    Fields fields;
    std::chrono::steady_clock::time_point time;
};

/// A test's view of the requests, and its means to make the next one of a kind go wrong. Any thread may use it.
class Script {
public:
    std::vector<Received> Requests() const;
    std::vector<Received> Requests(std::uint16_t code) const;
    std::vector<Received> Requests(const QString& name) const;
    void Forget();

    // These leave the books alone.
    void RefuseNext(std::uint16_t code, const QString& reason);
    void RefuseNext(const QString& name, const QString& reason);
    void AnswerNext(std::uint16_t code, const QByteArray& body);
    void AnswerNext(std::uint16_t code, const std::vector<Packet>& packets); ///< As they are, one after another.
    void CutBeforeNext(std::uint16_t code);
    void DamageNext(std::uint16_t code); ///< A frame that breaks off in its body, and then the connection ends.

    // With these the request is carried out.
    void DelayNext(std::uint16_t code, std::chrono::milliseconds delay);
    void CutAfterNext(std::uint16_t code); ///< The answer is lost.

    /// Business functions, carried out with their answer lost: cut, or too late for the client.
    void LoseAnswerOfNext(const QString& name, bool late);
    /// Raises `AnswerLost` when the answer of the function that has just been carried out is to be lost.
    void AfterCarriedOut(const QString& name);

    /// The listeners' filter.
    void Intercept(Connection& connection, const Packet& request, const std::function<void()>& serve);

    /// Notes a call that does not come over a listener, and raises its scripted `Refusal`.
    void Intercept(const QString& name, const QStringList& items);

private:
    using Serve = const std::function<void()>&;
    using Mishap = std::function<void(Connection&, Serve)>;

    void Plan(std::uint16_t code, Mishap mishap);
    void Note(Received request);

    mutable QMutex mutex_;
    std::list<Received> received_;
    std::list<std::pair<std::uint16_t, Mishap>> mishaps_;
    std::list<std::pair<QString, QString>> refusals_;
    std::list<std::pair<QString, bool>> lostAnswers_;
};

} // namespace exchange
