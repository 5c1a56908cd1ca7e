//# allFunctionsCalledOnLoad
// (Chromium's compile hint: the glue runs almost whole at the start, so it is
// compiled while it downloads, off the page's thread, not at each first call.)
