#pragma once
// The roles screen readers are given where Qt's own would mislead: the main window is a
// frame (Qt takes a plain top-level widget for a filler), a drawing is an image, and a result
// caption is static text whose name holds the result (the label drawing its text inside
// it is not shown separately).
namespace gibomer {

// Installs the roles above; once is enough, before the first window is named.
void InstallAccessibleRoles();

} // namespace gibomer
