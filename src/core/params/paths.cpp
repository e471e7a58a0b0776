/*
 * Works out where the module's files lie in two parallel folder trees, a common one and the
 * user's, and chooses between them file by file. Constructing the paths creates the folders, while
 * the static functions apply the same root rules and only build a name.
 */
#include "core/params/paths.h"

#include "core/host/module_files.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

QString Created(const QString& folder)
{
    EnsureFolder(folder);
    return folder;
}

QString ModuleFolder(const QString& base, const QString& moduleName, const QString& fallback)
{
    // The name is appended to the base only; the fallback is taken whole, even when just one of
    // the two is blank.
    return IsBlank(base) || IsBlank(moduleName) ? fallback : IncludeBackslash(base) + moduleName;
}

QString CommonRoot(const QString& commonFolder, const QString& moduleName)
{
    return ModuleFolder(commonFolder, moduleName, GetModulePath());
}

QString UserRoot(const QString& userFolder, const QString& moduleName)
{
    // The subfolder keeps the user's tree apart from the common one when both fall back to the
    // library's folder.
    return ModuleFolder(userFolder, moduleName, GetModulePath() + "DefaultUser");
}

QString UserFileFirst(const QString& userFolder, const QString& commonFolder, const QString& name)
{
    // Both folders must end with a separator, since the name is joined directly. The common path
    // is returned without a check that the file exists.
    return (FileExists(userFolder + name) ? userFolder : commonFolder) + name;
}

} // namespace

// `Root` must stay the first field in the header: fields are initialized in that order, and the
// others are built from it.
TPathsBase::TPathsBase(const QString& root)
    : Root(Created(IncludeBackslash(root)))
    , Bak(Created(Root + "Bak/"))
    , Resource(Created(Root + "Resource/"))
    , Report(Created(Root + "Report/"))
    , Lang(Created(Root + "Lang/"))
    , Data(Created(Root + "Data/"))
    , Logs(Created(Root + "Logs/"))
    , Temp(Created(Root + "Temp/"))
{
}

TPathFiles::TPathFiles(const QString& commonFolder, const QString& userFolder, const QString& moduleName)
    : ModuleName(moduleName)
    , Common(CommonRoot(commonFolder, moduleName))
    , User(UserRoot(userFolder, moduleName))
{
}

QString TPathFiles::FindDictFile(const QString& commonFolder, const QString& userFolder, const QString& moduleName)
{
    // The separators are added here because a `TPathsBase`, which would add them, also creates
    // folders.
    return UserFileFirst(IncludeBackslash(UserRoot(userFolder, moduleName)),
                         IncludeBackslash(CommonRoot(commonFolder, moduleName)), moduleName + ".dat");
}

QString TPathFiles::FindCommonDictFile(const QString& commonFolder, const QString& moduleName)
{
    return IncludeBackslash(CommonRoot(commonFolder, moduleName)) + moduleName + ".dat";
}

QString TPathFiles::GetDictFile(const QString& name) const
{
    return UserFileFirst(User.Root, Common.Root, IsBlank(name) ? GetModuleFile(".dat") : name);
}

QString TPathFiles::GetIniFile(const QString& name) const
{
    return UserFileFirst(User.Root, Common.Root, IsBlank(name) ? GetModuleFile(".ini") : name);
}

QString TPathFiles::GetDailyLogFile() const
{
    // The common log is named until the user's folder holds a file for the day.
    return UserFileFirst(User.Logs, Common.Logs, Today().toString("yyyy-MM-dd") + ".Log");
}

QString TPathFiles::GetDataFile(const QString& name) const
{
    return User.Data + (IsBlank(name) ? GetModuleFile(".Dat") : name);
}
