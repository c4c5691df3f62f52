#pragma once

#include "cli/Pictures.h"

#include <QStringList>
#include <QTextStream>

namespace astrolathe {

// The batch front end: `args` without the program name. Does what a person
// does in the window: choose TABLE (its folder becomes the table's folder,
// where its description and the datafile are; its description is loaded),
// load --des FILE, apply each --set, save the description with --save-des,
// then run one import and print the four status labels; with --sky-map and
// --view-3d, write the pictures that `pictures` draws. Returns the exit code:
// 0 success, 1 a failure (its error-box text first on `err`), 2 a usage error.
// `outIsTerminal`: the four lines on `out` go to a terminal, so text from
// files in them is shown with control characters escaped, as on `err`; a
// file or a pipe gets the label texts byte for byte.
int runBatch(const QStringList& args, QTextStream& out, QTextStream& err, Pictures& pictures,
             bool outIsTerminal = false);

} // namespace astrolathe
