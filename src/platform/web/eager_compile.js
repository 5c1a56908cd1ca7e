//# allFunctionsCalledOnLoad
// (Chromium's compile hint: this script runs almost whole at the start, so it
// is compiled while it downloads, off the page's thread, not at each first
// call.)
