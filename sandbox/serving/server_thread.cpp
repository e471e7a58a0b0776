#include "sandbox/serving/server_thread.h"

#include <QCoreApplication>
#include <QEvent>

ServerThread::ServerThread(const QString& name)
{
    thread_.setObjectName(name);
    moveToThread(&thread_);
    thread_.start();
}

ServerThread::~ServerThread()
{
    thread_.quit();
    thread_.wait();
}

void ServerThread::Run(const std::function<void()>& work)
{
    Post(std::cref(work)).get();
}

std::future<void> ServerThread::Post(std::function<void()> work)
{
    const std::scoped_lock lock(mutex_);
    std::future<void> done = tasks_.emplace(std::move(work)).get_future();
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    return done;
}

void ServerThread::customEvent(QEvent*)
{
    std::unique_lock lock(mutex_);
    std::packaged_task<void()> task = std::move(tasks_.front());
    tasks_.pop();
    lock.unlock();
    task();
}
