#include "sandbox/serving/server_thread.h"

#include <future>

ServerThread::ServerThread(const QString& name)
{
    thread_.setObjectName(name);
    inbox_.moveToThread(&thread_);
    thread_.start();
}

ServerThread::~ServerThread()
{
    thread_.quit();
    thread_.wait();
}

void ServerThread::Run(const std::function<void()>& work)
{
    std::packaged_task<void()> task(work);
    QMetaObject::invokeMethod(
        &inbox_, [&task] { task(); }, Qt::BlockingQueuedConnection);
    task.get_future().get();
}
