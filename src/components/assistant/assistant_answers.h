#pragma once

#include <QString>

// What the assistant knows without the backend: a table of keywords and its answers, and the instructions that go to
// the backend with every question.

/// The first keyword that the question holds, anywhere and also inside a longer word, decides the answer; without one
/// the assistant introduces itself. Never empty.
QString localAnswer(const QString& question);

/// The instructions with the company's contacts filled in.
QString assistantInstructions();
