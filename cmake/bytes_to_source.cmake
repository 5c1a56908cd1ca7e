# Writes a file's bytes as a C++ source, for a program that carries the file
# inside itself (a page's deck): OUTPUT defines FUNCTION in NAMESPACE, which
# gives them as a std::span, and includes HEADER, which declares it.
# cmake -DINPUT=... -DOUTPUT=... -DHEADER=... -DNAMESPACE=... -DFUNCTION=... -P bytes_to_source.cmake
file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${INPUT} is empty")
endif()
# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n" bytes "${bytes}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
  "// Written by the build from ${input_name}.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "namespace {\n\n"
  "constexpr uint8_t kBytes[] = {\n${bytes}\n};\n\n"
  "}  // namespace\n\n"
  "std::span<const uint8_t> ${FUNCTION}() { return kBytes; }\n\n"
  "}  // namespace ${NAMESPACE}\n")
