// What a click on a link in a memo may open.
#pragma once

#include <wx/string.h>

// The address to hand to the browser for the link stored as `link`, or the
// empty text when the link must not be opened.  Only web and mail addresses
// open: the schemes http, https, ftp and mailto, in any case.  Text without
// a scheme ("www.example.com", "example.com:8080/a") is a web address and
// gets "http://".  Every other scheme is refused (file:, javascript:, a
// drive letter, a desktop file), as are links with control characters: the
// desktop opener would hand them to whatever program claims them, and would
// turn text naming a local file into a file to open.
wxString BrowsableLink(const wxString& link);
