#include "core/settings/self_params.h"

#include "core/host/host_link.h"
#include "platform/error.h"

namespace {

constexpr char CONFIG_FILE[] = "Config.ini";

std::unique_ptr<TSelfParams> root;

TPathFiles HostPaths()
{
    if (!HostApp)
        throw Error("模块尚未初始化!");
    return {HostApp->GetCommonFolder(), HostApp->GetUserFolder(), MODULE_NAME};
}

} // namespace

TSelfParams::TSelfParams(TUserClass& user, const TPathFiles& paths)
    : TParams(user)
    , Paths(paths)
    , StringXML(paths.GetDictFile())
    , GridXML(paths.GetDictFile())
    , FunctionCodeXML(paths.GetDictFile())
    , ProtocolManager(paths.GetDictFile())
    , files_{IniFile(paths.Common.Root + CONFIG_FILE), IniFile(paths.User.Root + CONFIG_FILE)}
{
    const std::initializer_list<TTacticClass*> sections = {&Config,
                                                           &ConfigEx,
                                                           &PriceNumTactic,
                                                           &NumTactic,
                                                           &ShortcutTactic,
                                                           &SoundTactic,
                                                           &LogsTactic,
                                                           &DownOrderTactic,
                                                           &CustomOrderWareTactic,
                                                           &CustomWareHotKeyTactic};
    for (TTacticClass* section : sections)
        section->Load();
}

TSelfParams& GetSelfParams()
{
    if (!root)
        root = std::make_unique<TSelfParams>(GetParams().User, HostPaths());
    return *root;
}

void FreeSelfParams()
{
    root.reset();
}

bool IsShortcutOn(Shortcut flag)
{
    return GetSelfParams().ShortcutTactic.GetFlag(flag);
}

void PlaySound(SoundKind kind)
{
    GetSelfParams().SoundTactic.Player.PlayKind(kind);
}

void LogWorkInfo(LogKind kind, const QString& text)
{
    if (const TLogsTactic& logs = GetSelfParams().LogsTactic; logs.GetFlag(kind))
        logs.WriteInfo(text, kind);
}

void LogWorkError(LogKind kind, const QString& text)
{
    if (const TLogsTactic& logs = GetSelfParams().LogsTactic; logs.GetFlag(kind))
        logs.WriteError(text, kind);
}
