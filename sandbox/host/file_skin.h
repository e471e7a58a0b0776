#pragma once

#include "hostapi/host_application.h"
#include "platform/color.h"
#include "platform/ini_file.h"

/// The skin as the section [Skin] of a file gives it.
class FileSkin : public IHostSkin {
public:
    explicit FileSkin(const QString& path)
        : file_(path)
    {
    }

    /// This host paints nothing for a module: controls read the values below.
    void RegisterControl(QWidget*, int) override {}

    Color GetColor(const QString& key, Color fallback) const override
    {
        return ParseColor(GetString(key, {})).value_or(fallback);
    }

    int GetInteger(const QString& key, int fallback) const override { return file_.ReadInteger("Skin", key, fallback); }

    QString GetString(const QString& key, const QString& fallback) const override
    {
        return file_.ReadString("Skin", key, fallback);
    }

private:
    IniFile file_;
};
