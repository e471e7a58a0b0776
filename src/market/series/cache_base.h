#pragma once

#include <QByteArrayList>

#include <utility>

/// A cache of market data, which queues the packets of an answer until the last one has come.
class TCacheBaseClass {
public:
    TCacheBaseClass() = default;
    virtual ~TCacheBaseClass() = default;
    Q_DISABLE_COPY_MOVE(TCacheBaseClass)

    /// `data` is a text in code page 936, or binary records.
    void AddData(const QByteArray& data, bool parseNow)
    {
        pending_.append(data);
        // The queue is emptied first, since parsing can ask for more data, and its answer can come at once.
        if (parseNow)
            Parse(std::exchange(pending_, {}));
    }

protected:
    /// Takes in the queued packets, of which there is at least one.
    virtual void Parse(const QByteArrayList& packets) = 0;

private:
    QByteArrayList pending_;
};
