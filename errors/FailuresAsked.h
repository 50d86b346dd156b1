#pragma once
// How many failures the error library has asked the user about in this
// process: each showing of the error dialog's question counts one. A run of
// the program without a person ends with a failure status when one of its
// own failures was asked about.
//
//     const int before = quillo::errors::failuresAsked();
//     runMacros();
//     if (quillo::errors::failuresAsked() > before) status = 1;
namespace quillo::errors {

int failuresAsked();
void noteFailureAsked();

}  // namespace quillo::errors
