#include "sandbox/exchange/server/script.h"

#include "platform/code_page.h"

#include <QTimer>

namespace exchange {
namespace {

/// The sandbox may run for days.
constexpr std::size_t MOST_REMEMBERED = 10000;

template <typename Key, typename Planned>
std::optional<Planned> TakeFirst(std::list<std::pair<Key, Planned>>& plans, const Key& key)
{
    const auto found = std::find_if(plans.begin(), plans.end(), [&](const auto& plan) { return plan.first == key; });
    if (found == plans.end())
        return std::nullopt;
    Planned planned = std::move(found->second);
    plans.erase(found);
    return planned;
}

} // namespace

std::vector<Received> Script::Requests() const
{
    const QMutexLocker lock(&mutex_);
    return {received_.begin(), received_.end()};
}

std::vector<Received> Script::Requests(std::uint16_t code) const
{
    std::vector<Received> requests = Requests();
    std::erase_if(requests, [&](const Received& request) { return request.code != code; });
    return requests;
}

std::vector<Received> Script::Requests(const QString& name) const
{
    std::vector<Received> requests = Requests();
    std::erase_if(requests, [&](const Received& request) { return request.name != name; });
    return requests;
}

void Script::Forget()
{
    const QMutexLocker lock(&mutex_);
    received_.clear();
}

void Script::RefuseNext(std::uint16_t code, const QString& reason)
{
    Plan(code, [=](Connection& connection, Serve) { connection.Refuse(code, reason); });
}

void Script::RefuseNext(const QString& name, const QString& reason)
{
    const QMutexLocker lock(&mutex_);
    refusals_.emplace_back(name, reason);
}

void Script::AnswerNext(std::uint16_t code, const QByteArray& body)
{
    Plan(code, [=](Connection& connection, Serve) { connection.Send(code, body); });
}

void Script::AnswerNext(std::uint16_t code, const std::vector<Packet>& packets)
{
    Plan(code, [=](Connection& connection, Serve) {
        for (const Packet& packet : packets)
            connection.Send(packet);
    });
}

void Script::CutBeforeNext(std::uint16_t code)
{
    Plan(code, [](Connection& connection, Serve) { connection.Cut(); });
}

void Script::DamageNext(std::uint16_t code)
{
    Plan(code, [=](Connection& connection, Serve) {
        connection.SendBytes(Packet{.code = code,
                                    .body = "SERIALNO\x06"
                                            "100"}
                                 .ToBytes()
                                 .chopped(2));
        connection.Cut();
    });
}

void Script::DelayNext(std::uint16_t code, std::chrono::milliseconds delay)
{
    Plan(code, [=](Connection& connection, Serve serve) {
        connection.Hold();
        serve();
        QTimer::singleShot(delay, Qt::PreciseTimer, &connection, &Connection::Release);
    });
}

void Script::CutAfterNext(std::uint16_t code)
{
    Plan(code, [](Connection& connection, Serve serve) {
        connection.Hold();
        serve();
        connection.Cut();
    });
}

void Script::Intercept(Connection& connection, const Packet& request, const std::function<void()>& serve)
{
    const auto arrival = std::chrono::steady_clock::now();
    QMutexLocker lock(&mutex_);
    Note({request.code, {}, request.body, Fields::Parse(FromCodePage(request.body)), arrival});
    const std::optional<Mishap> mishap = TakeFirst(mishaps_, request.code);
    lock.unlock();
    if (mishap)
        (*mishap)(connection, serve);
    else
        serve();
}

void Script::Intercept(const QString& name, const QStringList& items)
{
    const QMutexLocker lock(&mutex_);
    Note({0, name, ToCodePage(items.join(QChar(FIELD_SEPARATOR))), Fields(items), std::chrono::steady_clock::now()});
    if (const auto reason = TakeFirst(refusals_, name))
        throw Refusal(*reason);
}

void Script::LoseAnswerOfNext(const QString& name, bool late)
{
    const QMutexLocker lock(&mutex_);
    lostAnswers_.emplace_back(name, late);
}

void Script::AfterCarriedOut(const QString& name)
{
    QMutexLocker lock(&mutex_);
    const std::optional<bool> late = TakeFirst(lostAnswers_, name);
    lock.unlock();
    if (late)
        throw AnswerLost(*late ? "等待服务器应答超时" : "服务器连接断开", *late);
}

void Script::Plan(std::uint16_t code, Mishap mishap)
{
    const QMutexLocker lock(&mutex_);
    mishaps_.emplace_back(code, std::move(mishap));
}

void Script::Note(Received request)
{
    received_.push_back(std::move(request));
    if (received_.size() > MOST_REMEMBERED)
        received_.pop_front();
}

} // namespace exchange
