#pragma once
// The answer of the error handler: what the failed procedure does next.
namespace quillo::errors {

enum rirEnumRetCode : short {
    rirEnd = 3,             // restart the program (rirExitThread)
    rirRetry = 4,           // run the failed statement again
    rirIgnoreLine = 5,      // go on with the next statement
    rirAlwaysIgnore = 6,    // go on, and never ask again about this failure
    rirDebug = 7,           // never produced
    rirDoDumpVariable = 8,  // write the state dump, then ask again with -1
    rirCollapse = 9,        // never produced
};

}  // namespace quillo::errors
