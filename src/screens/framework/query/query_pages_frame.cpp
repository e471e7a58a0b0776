#include "screens/framework/query/query_pages_frame.h"

void QueryShownList(const PageControl& pages)
{
    if (auto* list = pages.currentWidget()->findChild<TFrameQueryBase*>())
        list->QueryIfIdle();
}

QueryPagesFrame::QueryPagesFrame(const QStringList& captions)
{
    for (const QString& caption : captions)
        Page->AddPage("TabSheet" + QString::number(Page->count() + 1), caption);
}

void QueryPagesFrame::InitFrame()
{
    TVQPageFrameBase::InitFrame();
    CreateLists();
    PageEventsEnabled = true;
}
