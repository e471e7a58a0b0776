#pragma once

#include "platform/data_set.h"

#include <map>
#include <memory>

namespace fundrail {

class TfrmNoneForm;

struct ListColumn {
    QString field;
    QString caption;
    std::optional<int> width;
};

/// The rows and the look of a lookup box's list.
struct RepositoryItem {
    DataSet rows;
    std::vector<ListColumn> columns;
    QString keyField;
    QString searchField;  ///< What is typed is looked for here.
    QString displayField; ///< What a choice puts into the box.
    QString pictureField; ///< Empty without a picture column.
    int width = 0;
    bool sizeable = false;
    bool showHeader = false;
};

/// The item that a row of sysRepositoryManager defines for those rows. None when a width in it is no number.
std::optional<RepositoryItem> MakeRepositoryItem(const Record& definition, DataSet rows);

/// Hands out the lookup lists that are defined on the server, fetching each once.
class TRepositoryManager {
public:
    /// Fetches the definitions. `form` shows the failures.
    explicit TRepositoryManager(TfrmNoneForm& form);

    /// The item with only the rows whose `field` is `value`; with all when no field is named. Null when there is none.
    std::shared_ptr<const RepositoryItem> GetRepositoryItem(const QString& name, const QString& field = {},
                                                            const QString& value = {});

private:
    std::shared_ptr<RepositoryItem> LoadItem(const QString& name);

    TfrmNoneForm& form_;
    DataSet definitions_;
    std::map<QString, std::shared_ptr<RepositoryItem>> items_;
};

} // namespace fundrail
