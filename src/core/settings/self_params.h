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

#include <memory>

/// The dictionary's parts, all read from one file. They need nothing of the interface or the host, so that they can be
/// read on another thread while the host logs in.
struct TDictionaries {
    /// Raises an `Error` when the file cannot be read. What it lacks is taken from `fallbackFile`, when that is another
    /// file and can be read.
    explicit TDictionaries(const QString& fileName, const QString& fallbackFile = {});

private:
    /// The document that the parts share, with what the fallback gave it, held while they read it.
    std::unique_ptr<TXMLBase> completed_;

public:
    TStringXML StringXML;
    TGridXML GridXML;
    TFunctionCodeXML FunctionCodeXML;
    TProtocolManager ProtocolManager;
};

/// The settings root: the hub with the module's folders, its dictionary and the trader's settings.
class TSelfParams : public TParams {
public:
    /// Reads the dictionary at `paths` unless it is given. Raises an `Error` when it cannot be read.
    TSelfParams(TUserClass& user, const TPathFiles& paths, std::unique_ptr<TDictionaries> dictionaries = nullptr);
    Q_DISABLE_COPY_MOVE(TSelfParams)

    const TPathFiles Paths;

private:
    const std::unique_ptr<TDictionaries> dictionaries_;

public:
    const TStringXML& StringXML;
    TGridXML& GridXML;
    const TFunctionCodeXML& FunctionCodeXML;
    const TProtocolManager& ProtocolManager;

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

/// Starts reading the dictionary and its word lists on a thread of their own, for the first `GetSelfParams`. That
/// takes them only while every file they were read from still holds what was read, and the word lists in use are the
/// ones read; otherwise, or when the reading failed, it reads them itself and reports any fault as it always does. The
/// thread ends at the latest in the next deferred deletions, which a host runs before it unloads the library.
void PrefetchSelfParams();

/// Whether the settings root in use took the dictionary read ahead.
bool TookPrefetchedDictionary();

// What most screens want of it.

bool IsShortcutOn(Shortcut flag);
void PlaySound(SoundKind kind);

// Each writes only while the log's switch is on.
void LogWorkInfo(LogKind kind, const QString& text);
void LogWorkError(LogKind kind, const QString& text);
