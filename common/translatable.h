// Marks a text of a pure module for the screens' translation: lupdate gathers it under its scope,
// and the screen that shows the text looks it up there (QCoreApplication::translate). Here the
// text stays as it is; where Qt is included too, this is Qt's own marker, spelt alike.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
