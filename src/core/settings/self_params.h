#pragma once

#include "core/dictionary/function_code_xml.h"
#include "core/dictionary/grid_xml.h"
#include "core/dictionary/protocol_manager.h"
#include "core/params/params.h"
#include "core/params/paths.h"
#include "core/params/string_tables.h"
#include "core/settings/config.h"
#include "core/settings/config_ex.h"
#include "core/settings/logs_tactic.h"
#include "core/settings/order_tactics.h"
#include "core/settings/shortcut_tactic.h"
#include "core/settings/sound_tactic.h"

/// The settings root: the hub with the module's folders, its dictionary and the trader's settings.
class TSelfParams : public TParams {
public:
    /// Raises an `Error` when the dictionary cannot be read.
    TSelfParams(TUserClass& user, const TPathFiles& paths);

    const TPathFiles Paths;

    const TStringXML StringXML;
    TGridXML GridXML;
    const TFunctionCodeXML FunctionCodeXML;
    const TProtocolManager ProtocolManager;

    const TMessageClass Message{StringXML};
    const TValuesClass Values{StringXML};
    const TConfigClassBase Conts{StringXML, "Conts"};
    const TConfigClassBase Code{StringXML, "Code"};
    const TConfigClassBase Switch{StringXML, "OnOFF"};
    const TConfigClassBase System{StringXML, "System"};

private:
    ConfigFiles files_;

public:
    TConfig Config{files_};
    TConfigEx ConfigEx{files_};
    TPriceNumTactic PriceNumTactic{files_};
    TNumTactic NumTactic{files_};
    TShortcutTactic ShortcutTactic{files_};
    TSoundTactic SoundTactic{files_};
    TLogsTactic LogsTactic{files_, Paths.User.Logs};
    TDownOrderTactic DownOrderTactic{files_};
    TCustomOrderWareTactic CustomOrderWareTactic{files_};
    TCustomWareHotKeyTactic CustomWareHotKeyTactic{files_};
};

/// Created on first use and freed by `FreeModuleData`, so keep no reference beyond the main window.
TSelfParams& GetSelfParams();
void FreeSelfParams();

// What most screens want of it.

bool IsShortcutOn(Shortcut flag);
void PlaySound(SoundKind kind);

// Each writes only while the log's switch is on.
void LogWorkInfo(LogKind kind, const QString& text);
void LogWorkError(LogKind kind, const QString& text);
