#include "screens/framework/base/dock_form_base.h"

#include "core/widgets/control_utilities.h"

TfrmDockFormBase::TfrmDockFormBase()
{
    setWindowTitle("DockBase-Form");
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TfrmDockFormBase::PlaceBelow(const QWidget* control)
{
    if (control)
        PlaceBelowControl(this, control);
}

void TfrmDockFormBase::FormKeyDown(KeyStroke& key)
{
    TfrmBase::FormKeyDown(key);
    if (key.key == Qt::Key_Escape)
        close();
}

void TfrmDockFormBase::FormDeactivated()
{
    if (CloseOnDeactivate && isVisible())
        close();
}
