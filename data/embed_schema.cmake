# Writes data/schema.sql as a C++ source (kProgramSchema), so that the
# program builds a database of its own schema from the very text the seed is
# made of.  Run as: cmake -DSCHEMA=schema.sql -DOUTPUT=ProgramSchema.cpp -P
# embed_schema.cmake
file(READ ${SCHEMA} text)
set(delimiter "razschema")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${SCHEMA} holds the raw string's closing mark )${delimiter}\"")
endif()
file(WRITE ${OUTPUT}
  "// Made from data/schema.sql when the program is built; edit that file.\n"
  "#include \"app/Database.h\"\n\n"
  "const char* const kProgramSchema = R\"${delimiter}(${text})${delimiter}\";\n")
