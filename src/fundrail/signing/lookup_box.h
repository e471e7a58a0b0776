#pragma once

#include "controls/edits/button_edit.h"
#include "fundrail/signing/repository_manager.h"

namespace fundrail {

/// An edit whose text is typed, or taken from a list of several columns. Typing goes on while the list is open.
class LookupBox : public TQ7CustomButtonEdit {
public:
    explicit LookupBox(QWidget* parent = nullptr);

    /// Without an item there is no list.
    void SetRepositoryItem(std::shared_ptr<const RepositoryItem> item) { item_ = std::move(item); }

protected:
    void DoButtonClick() override;
    void KeyDown(KeyStroke& key) override;

private:
    std::shared_ptr<const RepositoryItem> item_;
};

} // namespace fundrail
