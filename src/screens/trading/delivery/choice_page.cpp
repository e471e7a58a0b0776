#include "screens/trading/delivery/choice_page.h"

#include "platform/box_placement.h"
#include "platform/text.h"
#include "screens/framework/dialogs/map_form.h"

#include <QUrl>

QString FillAddress(QString pattern, const FieldList& values)
{
    for (const FieldItem& item : values)
        pattern = ReplaceText(pattern, u'<' + item.name + u'>', QUrl::toPercentEncoding(item.value));
    return pattern;
}

ChoicePage::ChoicePage(QWidget* edit, QString scheme, Handler onAnswer)
    : edit_(edit)
    , scheme_(std::move(scheme))
    , onAnswer_(std::move(onAnswer))
{
}

ChoicePage::~ChoicePage()
{
    delete map_;
}

void ChoicePage::Open(const QString& address)
{
    if (!map_) {
        map_ = new TfrmMap(scheme_);
        // Only its own children get input while a modal dialog is open.
        map_->SetUp(edit_->window());
        QObject::connect(map_, &TfrmMap::OnNavigate, map_, std::bind_front(&ChoicePage::Navigated, this));
    }
    // A page is far larger than the edit that it fills: it stands over the window that asked, as a box does.
    map_->move(PlaceOver(map_->frameGeometry().size(), edit_->window()));
    if (!map_->Navigate(address))
        return;
    map_->show();
    map_->activateWindow();
}

void ChoicePage::Navigated(const QString& address)
{
    // A page lives on in its closed window, but has nothing more to say.
    if (const QString prefix = scheme_ + "://"; map_->isVisible() && StartsWithText(address, prefix)) {
        onAnswer_(address.mid(prefix.size()));
        map_->close();
    }
}
