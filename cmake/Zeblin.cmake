# Helpers shared by the project's CMake files.

# Sources of a folder and every folder below it (new files are picked up without
# editing any CMake file).
function(zeblin_glob_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.ui)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Adds the resource bundle's objects to a target.
function(zeblin_use_resources target)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:zeblin_resources>)
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt.
function(zeblin_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# zeblin_test_takes_a_processor(<test>...): the tests take one of the test command's
# processor slots each (ctest RESOURCE_GROUPS "cpus:1"; test.sh gives ctest as many slots as
# it runs jobs), so that no more of them than there are processors run at once. A test that
# takes none (zeblin_add_test's WAITS) mostly waits for the program's timers and runs beside
# them. A plain ctest in the build counts them too, one slot a core (CMakeLists.txt).
function(zeblin_test_takes_a_processor)
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS "cpus:1")
endfunction()

# Precompiled headers: the Qt headers most sources include are parsed once for the program's
# layers and once for the tests and benchmarks instead of again in every source (a third to
# half of a source's compile time). A compiler launcher (ccache) caches whole compiles and
# cannot use them, so with one they are off unless asked for.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(ZEBLIN_PCH_DEFAULT OFF)
else()
  set(ZEBLIN_PCH_DEFAULT ON)
endif()
option(ZEBLIN_PCH "Precompile the Qt headers most sources include" ${ZEBLIN_PCH_DEFAULT})
set(ZEBLIN_PCH_HEADERS
  <QObject> <QString> <QStringList> <QByteArray> <QList> <QVector> <QMap> <QHash> <QSet>
  <QVariant> <QDebug> <QTimer> <QPointer> <QFile> <QDir> <QFileInfo> <QSettings>
  <QStandardPaths> <QDateTime> <QElapsedTimer> <QRegularExpression> <QThread>
  <QCoreApplication> <QEvent> <QKeyEvent> <QMouseEvent> <QColor> <QFont> <QFontMetrics>
  <QPainter> <QPixmap> <QAccessible> <QApplication> <QWidget> <QDialog> <QMessageBox>
  <QStyle> <QLabel> <QAbstractButton> <QPushButton> <QToolButton> <QRadioButton> <QCheckBox>
  <QButtonGroup> <QLineEdit> <QTextEdit> <QComboBox> <QSlider> <QSpinBox> <QListWidget>
  <QStackedWidget> <QScrollArea> <QMenu> <QBoxLayout> <QGridLayout>)

# zeblin_precompile_layer(<target>): the layer's sources start with the precompiled Qt
# headers, made once for the layers above platform/ (by the first that asks; platform/ is
# built with the sound library's flags, with which they would not be used).
function(zeblin_precompile_layer target)
  if(NOT ZEBLIN_PCH)
    return()
  endif()
  get_property(maker GLOBAL PROPERTY ZEBLIN_LAYER_PCH)
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    target_precompile_headers(${target} PRIVATE ${ZEBLIN_PCH_HEADERS})
    set_property(GLOBAL PROPERTY ZEBLIN_LAYER_PCH ${target})
  endif()
endfunction()

# zeblin_precompile_tests(<target>): a test's or benchmark's sources start with the
# precompiled Qt headers and QtTest, made once by an empty program that is built with the
# tests' flags (an executable's, with the Qt modules whose macros QtTest reads).
function(zeblin_precompile_tests target)
  if(NOT ZEBLIN_PCH)
    return()
  endif()
  if(NOT TARGET zeblin_test_headers)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zeblin_test_headers.cpp CONTENT "int main() { return 0; }\n")
    add_executable(zeblin_test_headers ${CMAKE_BINARY_DIR}/zeblin_test_headers.cpp)
    target_link_libraries(zeblin_test_headers PRIVATE Qt5::Widgets Qt5::Network Qt5::Xml Qt5::Multimedia Qt5::Test)
    target_precompile_headers(zeblin_test_headers PRIVATE ${ZEBLIN_PCH_HEADERS} <QtTest>)
    set_target_properties(zeblin_test_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  endif()
  target_precompile_headers(${target} REUSE_FROM zeblin_test_headers)
  # (Their own classes are moc'ed into the sources that define them: the target's moc file
  # is empty, and the headers would take longer to load than it takes to compile.)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
