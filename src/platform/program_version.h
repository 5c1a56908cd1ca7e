// The version of the Dealwise project, as the build gives it to every
// program of ours (the project's one version, in the top CMakeLists.txt).
#pragma once

#ifndef DEALWISE_VERSION
#define DEALWISE_VERSION "(version not given by the build)"
#endif
