# The rate document readers that need Qt: the XML reader (QXmlStreamReader, Qt Core only) and the
# reader that picks XML or CSV by content. Its own small library, so that the window, the
# tests and the fuzz targets (built without the widgets) all link the same code.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
add_library(varnotel_rate_xml STATIC
  ${CMAKE_CURRENT_LIST_DIR}/rate_xml.cpp ${CMAKE_CURRENT_LIST_DIR}/rate_xml.hpp
  ${CMAKE_CURRENT_LIST_DIR}/rate_document_reader.cpp ${CMAKE_CURRENT_LIST_DIR}/rate_document_reader.hpp)
target_link_libraries(varnotel_rate_xml PUBLIC varnotel_core Qt6::Core)
target_compile_options(varnotel_rate_xml PRIVATE ${VARNOTEL_WARNINGS})
set_target_properties(varnotel_rate_xml PROPERTIES POSITION_INDEPENDENT_CODE ON)
