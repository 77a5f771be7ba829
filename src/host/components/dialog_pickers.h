#pragma once

#include "platform/desktop.h"

class DialogFilePicker : public FilePicker {
public:
    Task<std::optional<QString>> pickFile(QStringList extensions) override;
};

class DialogImagePicker : public ImagePicker {
public:
    Task<std::optional<QString>> pickImage() override;
};
