#pragma once

#include <QString>

bool isEmailAddress(const QString& text);

// Each says what is wrong with an entry, or gives an empty text.
QString emailProblem(const QString& email);
QString usernameProblem(const QString& username);
QString passwordProblem(const QString& password);
QString repeatedPasswordProblem(const QString& password, const QString& repeated);
