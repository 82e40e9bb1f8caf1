ui/CMakeFiles/zeblin_ui.dir/zeblin_ui_autogen/mocs_compilation.cpp.o: \
 zeblin_ui_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h \
 zeblin_ui_autogen/A6OZ5C24SR/moc_DMainWidget.cpp \
 /usr/include/c++/12/memory /usr/include/c++/12/bits/stl_algobase.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++config.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/os_defines.h \
 /usr/include/features.h /usr/include/features-time64.h \
 /usr/include/x86_64-linux-gnu/bits/wordsize.h \
 /usr/include/x86_64-linux-gnu/bits/timesize.h \
 /usr/include/x86_64-linux-gnu/sys/cdefs.h \
 /usr/include/x86_64-linux-gnu/bits/long-double.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs-64.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/cpu_defines.h \
 /usr/include/c++/12/pstl/pstl_config.h \
 /usr/include/c++/12/bits/functexcept.h \
 /usr/include/c++/12/bits/exception_defines.h \
 /usr/include/c++/12/bits/cpp_type_traits.h \
 /usr/include/c++/12/ext/type_traits.h \
 /usr/include/c++/12/ext/numeric_traits.h \
 /usr/include/c++/12/bits/stl_pair.h /usr/include/c++/12/type_traits \
 /usr/include/c++/12/bits/move.h /usr/include/c++/12/bits/utility.h \
 /usr/include/c++/12/bits/stl_iterator_base_types.h \
 /usr/include/c++/12/bits/stl_iterator_base_funcs.h \
 /usr/include/c++/12/bits/concept_check.h \
 /usr/include/c++/12/debug/assertions.h \
 /usr/include/c++/12/bits/stl_iterator.h \
 /usr/include/c++/12/bits/ptr_traits.h /usr/include/c++/12/debug/debug.h \
 /usr/include/c++/12/bits/predefined_ops.h \
 /usr/include/c++/12/bits/allocator.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++allocator.h \
 /usr/include/c++/12/bits/new_allocator.h /usr/include/c++/12/new \
 /usr/include/c++/12/bits/exception.h \
 /usr/include/c++/12/bits/memoryfwd.h \
 /usr/include/c++/12/bits/stl_construct.h \
 /usr/include/c++/12/bits/stl_uninitialized.h \
 /usr/include/c++/12/ext/alloc_traits.h \
 /usr/include/c++/12/bits/alloc_traits.h \
 /usr/include/c++/12/bits/stl_tempbuf.h \
 /usr/include/c++/12/bits/stl_raw_storage_iter.h \
 /usr/include/c++/12/bits/align.h /usr/include/c++/12/bit \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdint.h /usr/include/stdint.h \
 /usr/include/x86_64-linux-gnu/bits/libc-header-start.h \
 /usr/include/x86_64-linux-gnu/bits/types.h \
 /usr/include/x86_64-linux-gnu/bits/typesizes.h \
 /usr/include/x86_64-linux-gnu/bits/time64.h \
 /usr/include/x86_64-linux-gnu/bits/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-intn.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-uintn.h \
 /usr/include/c++/12/bits/uses_allocator.h \
 /usr/include/c++/12/bits/unique_ptr.h /usr/include/c++/12/tuple \
 /usr/include/c++/12/bits/invoke.h \
 /usr/include/c++/12/bits/stl_function.h \
 /usr/include/c++/12/backward/binders.h \
 /usr/include/c++/12/bits/functional_hash.h \
 /usr/include/c++/12/bits/hash_bytes.h \
 /usr/include/c++/12/bits/shared_ptr.h /usr/include/c++/12/iosfwd \
 /usr/include/c++/12/bits/stringfwd.h /usr/include/c++/12/bits/postypes.h \
 /usr/include/c++/12/cwchar /usr/include/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/floatn.h \
 /usr/include/x86_64-linux-gnu/bits/floatn-common.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stddef.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdarg.h \
 /usr/include/x86_64-linux-gnu/bits/types/wint_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/mbstate_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__mbstate_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/locale_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__locale_t.h \
 /usr/include/c++/12/bits/shared_ptr_base.h /usr/include/c++/12/typeinfo \
 /usr/include/c++/12/bits/allocated_ptr.h \
 /usr/include/c++/12/bits/refwrap.h \
 /usr/include/c++/12/ext/aligned_buffer.h \
 /usr/include/c++/12/ext/atomicity.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/gthr.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/gthr-default.h \
 /usr/include/pthread.h /usr/include/sched.h \
 /usr/include/x86_64-linux-gnu/bits/types/time_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timespec.h \
 /usr/include/x86_64-linux-gnu/bits/endian.h \
 /usr/include/x86_64-linux-gnu/bits/endianness.h \
 /usr/include/x86_64-linux-gnu/bits/sched.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_sched_param.h \
 /usr/include/x86_64-linux-gnu/bits/cpu-set.h /usr/include/time.h \
 /usr/include/x86_64-linux-gnu/bits/time.h \
 /usr/include/x86_64-linux-gnu/bits/timex.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timeval.h \
 /usr/include/x86_64-linux-gnu/bits/types/clock_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_tm.h \
 /usr/include/x86_64-linux-gnu/bits/types/clockid_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/timer_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_itimerspec.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes.h \
 /usr/include/x86_64-linux-gnu/bits/thread-shared-types.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes-arch.h \
 /usr/include/x86_64-linux-gnu/bits/atomic_wide_counter.h \
 /usr/include/x86_64-linux-gnu/bits/struct_mutex.h \
 /usr/include/x86_64-linux-gnu/bits/struct_rwlock.h \
 /usr/include/x86_64-linux-gnu/bits/setjmp.h \
 /usr/include/x86_64-linux-gnu/bits/types/__sigset_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct___jmp_buf_tag.h \
 /usr/include/x86_64-linux-gnu/bits/pthread_stack_min-dynamic.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/atomic_word.h \
 /usr/include/x86_64-linux-gnu/sys/single_threaded.h \
 /usr/include/c++/12/ext/concurrence.h /usr/include/c++/12/exception \
 /usr/include/c++/12/bits/exception_ptr.h \
 /usr/include/c++/12/bits/cxxabi_init_exception.h \
 /usr/include/c++/12/bits/nested_exception.h \
 /usr/include/c++/12/bits/shared_ptr_atomic.h \
 /usr/include/c++/12/bits/atomic_base.h \
 /usr/include/c++/12/bits/atomic_lockfree_defines.h \
 /usr/include/c++/12/backward/auto_ptr.h \
 /usr/include/c++/12/pstl/glue_memory_defs.h \
 /usr/include/c++/12/pstl/execution_defs.h \
 zeblin_ui_autogen/A6OZ5C24SR/../../../../ui/mainwidget/DMainWidget.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QList \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qlist.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qalgorithms.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qglobal.h \
 /usr/include/c++/12/cstddef /usr/include/c++/12/utility \
 /usr/include/c++/12/bits/stl_relops.h \
 /usr/include/c++/12/initializer_list /usr/include/assert.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qconfig.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qtcore-config.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qsystemdetection.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qprocessordetection.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qcompilerdetection.h \
 /usr/include/c++/12/algorithm /usr/include/c++/12/bits/stl_algo.h \
 /usr/include/c++/12/bits/algorithmfwd.h \
 /usr/include/c++/12/bits/stl_heap.h \
 /usr/include/c++/12/bits/uniform_int_dist.h /usr/include/c++/12/cstdlib \
 /usr/include/stdlib.h /usr/include/x86_64-linux-gnu/bits/waitflags.h \
 /usr/include/x86_64-linux-gnu/bits/waitstatus.h \
 /usr/include/x86_64-linux-gnu/sys/types.h /usr/include/endian.h \
 /usr/include/x86_64-linux-gnu/bits/byteswap.h \
 /usr/include/x86_64-linux-gnu/bits/uintn-identity.h \
 /usr/include/x86_64-linux-gnu/sys/select.h \
 /usr/include/x86_64-linux-gnu/bits/select.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigset_t.h \
 /usr/include/alloca.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-bsearch.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-float.h \
 /usr/include/c++/12/bits/std_abs.h \
 /usr/include/c++/12/pstl/glue_algorithm_defs.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qtypeinfo.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qsysinfo.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qlogging.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qflags.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qatomic.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qbasicatomic.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qatomic_cxx11.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qgenericatomic.h \
 /usr/include/c++/12/atomic \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qglobalstatic.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qnumeric.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qversiontagging.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qiterator.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qrefcount.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qarraydata.h \
 /usr/include/string.h /usr/include/strings.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qhashfunctions.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstring.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qchar.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qbytearray.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qnamespace.h \
 /usr/include/c++/12/stdlib.h /usr/include/c++/12/string \
 /usr/include/c++/12/bits/char_traits.h /usr/include/c++/12/cstdint \
 /usr/include/c++/12/bits/localefwd.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++locale.h \
 /usr/include/c++/12/clocale /usr/include/locale.h \
 /usr/include/x86_64-linux-gnu/bits/locale.h /usr/include/c++/12/cctype \
 /usr/include/ctype.h /usr/include/c++/12/bits/ostream_insert.h \
 /usr/include/c++/12/bits/cxxabi_forced.h \
 /usr/include/c++/12/bits/range_access.h \
 /usr/include/c++/12/bits/basic_string.h /usr/include/c++/12/string_view \
 /usr/include/c++/12/bits/string_view.tcc \
 /usr/include/c++/12/ext/string_conversions.h /usr/include/c++/12/cstdio \
 /usr/include/stdio.h /usr/include/x86_64-linux-gnu/bits/types/__fpos_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__fpos64_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/cookie_io_functions_t.h \
 /usr/include/x86_64-linux-gnu/bits/stdio_lim.h \
 /usr/include/x86_64-linux-gnu/bits/stdio.h /usr/include/c++/12/cerrno \
 /usr/include/errno.h /usr/include/x86_64-linux-gnu/bits/errno.h \
 /usr/include/linux/errno.h /usr/include/x86_64-linux-gnu/asm/errno.h \
 /usr/include/asm-generic/errno.h /usr/include/asm-generic/errno-base.h \
 /usr/include/x86_64-linux-gnu/bits/types/error_t.h \
 /usr/include/c++/12/bits/charconv.h \
 /usr/include/c++/12/bits/basic_string.tcc /usr/include/c++/12/iterator \
 /usr/include/c++/12/bits/stream_iterator.h \
 /usr/include/c++/12/bits/streambuf_iterator.h \
 /usr/include/c++/12/streambuf /usr/include/c++/12/bits/ios_base.h \
 /usr/include/c++/12/bits/locale_classes.h \
 /usr/include/c++/12/bits/locale_classes.tcc \
 /usr/include/c++/12/system_error \
 /usr/include/x86_64-linux-gnu/c++/12/bits/error_constants.h \
 /usr/include/c++/12/stdexcept /usr/include/c++/12/bits/streambuf.tcc \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstringliteral.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstringalgorithms.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstringview.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qpair.h \
 /usr/include/c++/12/numeric /usr/include/c++/12/bits/stl_numeric.h \
 /usr/include/c++/12/pstl/glue_numeric_defs.h \
 /usr/include/c++/12/functional /usr/include/c++/12/bits/std_function.h \
 /usr/include/c++/12/unordered_map /usr/include/c++/12/bits/hashtable.h \
 /usr/include/c++/12/bits/hashtable_policy.h \
 /usr/include/c++/12/bits/enable_special_members.h \
 /usr/include/c++/12/bits/node_handle.h \
 /usr/include/c++/12/bits/unordered_map.h \
 /usr/include/c++/12/bits/erase_if.h /usr/include/c++/12/vector \
 /usr/include/c++/12/bits/stl_vector.h \
 /usr/include/c++/12/bits/stl_bvector.h \
 /usr/include/c++/12/bits/vector.tcc /usr/include/c++/12/array \
 /usr/include/c++/12/compare \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qvector.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qcontainertools_impl.h \
 /usr/include/c++/12/list /usr/include/c++/12/bits/stl_list.h \
 /usr/include/c++/12/bits/list.tcc \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/limits.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/syslimits.h \
 /usr/include/limits.h /usr/include/x86_64-linux-gnu/bits/posix1_lim.h \
 /usr/include/x86_64-linux-gnu/bits/local_lim.h \
 /usr/include/linux/limits.h \
 /usr/include/x86_64-linux-gnu/bits/posix2_lim.h \
 /usr/include/x86_64-linux-gnu/bits/xopen_lim.h \
 /usr/include/x86_64-linux-gnu/bits/uio_lim.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qbytearraylist.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qlist.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstringlist.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qregexp.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstringmatcher.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QPoint \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qpoint.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QPointer \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qpointer.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qsharedpointer.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qshareddata.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qhash.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qsharedpointer_impl.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qobject.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qobjectdefs.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qobjectdefs_impl.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qscopedpointer.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qmetatype.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qvarlengtharray.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qcontainerfwd.h \
 /usr/include/c++/12/map /usr/include/c++/12/bits/stl_tree.h \
 /usr/include/c++/12/bits/stl_map.h \
 /usr/include/c++/12/bits/stl_multimap.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qobject_impl.h \
 /usr/include/c++/12/chrono /usr/include/c++/12/bits/chrono.h \
 /usr/include/c++/12/ratio /usr/include/c++/12/limits \
 /usr/include/c++/12/ctime /usr/include/c++/12/bits/parse_numbers.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QRect \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qrect.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qmargins.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qsize.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qpoint.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QSize \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qsize.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QString \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstring.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/QSystemTrayIcon \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qsystemtrayicon.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qtwidgetsglobal.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qtguiglobal.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qtgui-config.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qtwidgets-config.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qicon.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qpixmap.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qpaintdevice.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qwindowdefs.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qrect.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qcolor.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qrgb.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qrgba64.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qimage.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qpixelformat.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qtransform.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qmatrix.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qpolygon.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qregion.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qdatastream.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qiodevice.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qline.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/QWidget \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qwidget.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qpalette.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qbrush.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qfont.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qfontmetrics.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qfontinfo.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qsizepolicy.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qcursor.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qkeysequence.h \
 zeblin_ui_autogen/A6OZ5C24SR/../../../../ui/mainwidget/ChipVendorLibrary.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QtGlobal \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qglobal.h \
 ../../app/AppMainWindow.h ../../device/hidStructInfoAll.h \
 ../../sdk/ZeblinSdkHid.h ../../sdk/ZeblinSdkCommon.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QMetaType \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qmetatype.h \
 /usr/include/c++/12/cstring \
 zeblin_ui_autogen/A6OZ5C24SR/../../../../ui/mainwidget/firmware/DUpdateFirmwareDia.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/QDialog \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qdialog.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qwidget.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QMap \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qmap.h \
 zeblin_ui_autogen/A6OZ5C24SR/../../../../ui/mainwidget/firmware/FirmwareFlasher.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QObject \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qobject.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QTimer \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qtimer.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qbasictimer.h \
 /usr/include/c++/12/thread /usr/include/c++/12/bits/std_thread.h \
 /usr/include/c++/12/bits/this_thread_sleep.h \
 zeblin_ui_autogen/FRSMERRP52/moc_BatteryItem.cpp \
 zeblin_ui_autogen/FRSMERRP52/../../../../ui/mainwidget/devicePage/BatteryItem.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/QColor \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qcolor.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/QLabel \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qlabel.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qframe.h \
 zeblin_ui_autogen/FRSMERRP52/moc_DDevicePage.cpp \
 zeblin_ui_autogen/FRSMERRP52/../../../../ui/mainwidget/devicePage/DDevicePage.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QElapsedTimer \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qelapsedtimer.h \
 ../../sdk/ZeblinSdkLight.h ../../sdk/ZeblinSdkXml.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QList \
 zeblin_ui_autogen/FRSMERRP52/moc_DPerformancePage.cpp \
 zeblin_ui_autogen/FRSMERRP52/../../../../ui/mainwidget/devicePage/DPerformancePage.h \
 ../../ui/mainwidget/devicePage/DeviceTab.h \
 ../../device/CurrentKeyboard.h ../../device/DeviceLinkTypes.h \
 ../../device/reports/Report.h ../../device/reports/ReportCommands.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QByteArray \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qbytearray.h \
 zeblin_ui_autogen/FRSMERRP52/moc_DProfileMenuToolWidget.cpp \
 zeblin_ui_autogen/FRSMERRP52/../../../../ui/mainwidget/devicePage/DProfileMenuToolWidget.h \
 zeblin_ui_autogen/FRSMERRP52/moc_DeviceTab.cpp \
 zeblin_ui_autogen/RV2TRHWPI3/moc_DSoundCardAudioCapture.cpp \
 zeblin_ui_autogen/RV2TRHWPI3/../../../../ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h \
 zeblin_ui_autogen/RV2TRHWPI3/moc_MusicLighting.cpp \
 zeblin_ui_autogen/RV2TRHWPI3/../../../../ui/mainwidget/devicePage/MusicalRhythmAbout/MusicLighting.h \
 zeblin_ui_autogen/RV2TRHWPI3/../../../../ui/mainwidget/devicePage/MusicalRhythmAbout/FrequencySpectrum.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QVector \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qvector.h \
 zeblin_ui_autogen/RV2TRHWPI3/../../../../ui/mainwidget/devicePage/MusicalRhythmAbout/MusicLevels.h \
 ../../app/BandColourTable.h \
 zeblin_ui_autogen/RV2TRHWPI3/../../../../ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h \
 /usr/include/x86_64-linux-gnu/qt5/QtMultimedia/QAudioFormat \
 /usr/include/x86_64-linux-gnu/qt5/QtMultimedia/qaudioformat.h \
 /usr/include/x86_64-linux-gnu/qt5/QtMultimedia/qtmultimediaglobal.h \
 /usr/include/x86_64-linux-gnu/qt5/QtMultimedia/qtmultimedia-config.h \
 /usr/include/x86_64-linux-gnu/qt5/QtMultimedia/qmultimedia.h \
 ../../device/reports/LightStreamReports.h \
 zeblin_ui_autogen/RV2TRHWPI3/moc_SpectrumAnalyser.cpp \
 zeblin_ui_autogen/RV2TRHWPI3/moc_SpectrumAnalyserThread.cpp \
 zeblin_ui_autogen/RV2TRHWPI3/../../../../ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyserThread.h \
 zeblin_ui_autogen/IYCZXV7QNO/moc_DDeviceListItem.cpp \
 zeblin_ui_autogen/IYCZXV7QNO/../../../../ui/mainwidget/devicePage/deviceList/DDeviceListItem.h \
 zeblin_ui_autogen/LVOWOXYONP/moc_OnboardDownload.cpp \
 zeblin_ui_autogen/LVOWOXYONP/../../../../ui/mainwidget/devicePage/download/OnboardDownload.h \
 ../../device/reports/KeyActionCode.h ../../device/reports/MacroPackets.h \
 zeblin_ui_autogen/I2DFFUJ7PW/moc_DCustomKeysPage.cpp \
 zeblin_ui_autogen/I2DFFUJ7PW/../../../../ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h \
 ../../app/hooks/GlobalHooks.h ../../app/hooks/WindowsHookInterface.h \
 ../../app/HookEventTypes.h ../../platform/InputHookLayer.h \
 zeblin_ui_autogen/I2DFFUJ7PW/moc_KeyFunctionPage.cpp \
 zeblin_ui_autogen/I2DFFUJ7PW/../../../../ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h \
 ../../app/keyfunction/KeyFunctionStore.h \
 ../../app/keyfunction/KeyFunctionType.h \
 ../../app/keyfunction/KeyRecord.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DChangProfilePage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DChangProfilePage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DChangeKeyPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DChangeKeyPage.h \
 ../../ui/mainwidget/devicePage/keyFunction/pages/KeyCapturePage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DHotKeyPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DHotKeyPage.h \
 ../../ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h \
 ../../ui/mainwidget/devicePage/keyFunction/pages/RadioChoices.h \
 ../../app/keyfunction/KeyFunctionTables.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DKeyCombinationPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DKeyCombinationPage.h \
 ../../ui/mainwidget/devicePage/keyFunction/pages/KeyCombination.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QStringList \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qstringlist.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DKeyConfigFunctionPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DKeyConfigFunctionPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DKeyDisablePage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DKeyDisablePage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DKeyWithAppPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DKeyWithAppPage.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QFileInfo \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qfileinfo.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qfile.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qfiledevice.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DKeyWithTextPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DKeyWithTextPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DKeyboardLightCustomEventPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DKeyboardLightCustomEventPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DMacroCmdPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DMacroCmdPage.h \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/MacroKeyBinding.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DMouseKeyPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DMouseKeyPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DMultimediaPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DMultimediaPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DResetDefaultPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DResetDefaultPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DSeniorKeysBindingPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DSeniorKeysBindingPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_DSideLightCustomEventPage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/../../../../ui/mainwidget/devicePage/keyFunction/pages/DSideLightCustomEventPage.h \
 zeblin_ui_autogen/LL622WHG4Y/moc_KeyCapturePage.cpp \
 zeblin_ui_autogen/LL622WHG4Y/moc_RadioFunctionPage.cpp \
 zeblin_ui_autogen/2ELGDSCYKI/moc_DSoftKeyboardPage.cpp \
 zeblin_ui_autogen/2ELGDSCYKI/../../../../ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h \
 zeblin_ui_autogen/2ELGDSCYKI/moc_DVirtualKeyboardTool.cpp \
 zeblin_ui_autogen/2ELGDSCYKI/../../../../ui/mainwidget/devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h \
 zeblin_ui_autogen/WVSMU3IXDF/moc_SoftKeyboardButCustom.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/QToolButton \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qtoolbutton.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qabstractbutton.h \
 zeblin_ui_autogen/WVSMU3IXDF/moc_dragShowArea.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/dragShowArea.h \
 zeblin_ui_autogen/WVSMU3IXDF/moc_hidDeviceJoinFrame.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/KeyboardLayout.h \
 /usr/include/c++/12/cmath /usr/include/math.h \
 /usr/include/x86_64-linux-gnu/bits/math-vector.h \
 /usr/include/x86_64-linux-gnu/bits/libm-simd-decl-stubs.h \
 /usr/include/x86_64-linux-gnu/bits/flt-eval-method.h \
 /usr/include/x86_64-linux-gnu/bits/fp-logb.h \
 /usr/include/x86_64-linux-gnu/bits/fp-fast.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls-helper-functions.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls-narrow.h \
 /usr/include/x86_64-linux-gnu/bits/iscanonical.h \
 /usr/include/c++/12/bits/specfun.h /usr/include/c++/12/tr1/gamma.tcc \
 /usr/include/c++/12/tr1/special_function_util.h \
 /usr/include/c++/12/tr1/bessel_function.tcc \
 /usr/include/c++/12/tr1/beta_function.tcc \
 /usr/include/c++/12/tr1/ell_integral.tcc \
 /usr/include/c++/12/tr1/exp_integral.tcc \
 /usr/include/c++/12/tr1/hypergeometric.tcc \
 /usr/include/c++/12/tr1/legendre_function.tcc \
 /usr/include/c++/12/tr1/modified_bessel_func.tcc \
 /usr/include/c++/12/tr1/poly_hermite.tcc \
 /usr/include/c++/12/tr1/poly_laguerre.tcc \
 /usr/include/c++/12/tr1/riemann_zeta.tcc \
 zeblin_ui_autogen/WVSMU3IXDF/moc_keyColorRgbFrameItem.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/keyColorRgbFrameItem.h \
 zeblin_ui_autogen/WVSMU3IXDF/moc_keySelectFrame.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/keySelectFrame.h \
 zeblin_ui_autogen/WVSMU3IXDF/moc_keyboardButCustom.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/QRegion \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qregion.h \
 zeblin_ui_autogen/WVSMU3IXDF/moc_keyboardImageFrameItem.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/QPixmap \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qpixmap.h \
 zeblin_ui_autogen/WVSMU3IXDF/moc_sideLightButtonCustom.cpp \
 zeblin_ui_autogen/WVSMU3IXDF/../../../../ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h \
 zeblin_ui_autogen/XTCOWDI5WF/moc_DCustomLightListItem.cpp \
 zeblin_ui_autogen/XTCOWDI5WF/../../../../ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h \
 zeblin_ui_autogen/XTCOWDI5WF/moc_DLightsConfigPage.cpp \
 zeblin_ui_autogen/XTCOWDI5WF/../../../../ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h \
 ../../ui/mainwidget/devicePage/lightDeal/LightSettings.h \
 ../../device/LightModes.h \
 zeblin_ui_autogen/XTCOWDI5WF/moc_LightTickers.cpp \
 zeblin_ui_autogen/XTCOWDI5WF/../../../../ui/mainwidget/devicePage/lightDeal/LightTickers.h \
 zeblin_ui_autogen/XTCOWDI5WF/moc_SVColorArea.cpp \
 zeblin_ui_autogen/XTCOWDI5WF/../../../../ui/mainwidget/devicePage/lightDeal/SVColorArea.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QPointF \
 zeblin_ui_autogen/XTCOWDI5WF/moc_lightDealMain.cpp \
 zeblin_ui_autogen/XTCOWDI5WF/../../../../ui/mainwidget/devicePage/lightDeal/lightDealMain.h \
 ../../ui/mainwidget/devicePage/lightDeal/LightPreview.h \
 zeblin_ui_autogen/H3UCWBA5IH/moc_DKeyCalibrationExplainDia.cpp \
 zeblin_ui_autogen/H3UCWBA5IH/../../../../ui/mainwidget/devicePage/trigger/DKeyCalibrationExplainDia.h \
 zeblin_ui_autogen/H3UCWBA5IH/moc_DSensitivityShowWidget.cpp \
 zeblin_ui_autogen/H3UCWBA5IH/../../../../ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h \
 zeblin_ui_autogen/H3UCWBA5IH/../../../../ui/mainwidget/devicePage/trigger/TravelBarGeometry.h \
 zeblin_ui_autogen/H3UCWBA5IH/moc_DTriggerSettingPage.cpp \
 zeblin_ui_autogen/H3UCWBA5IH/../../../../ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h \
 zeblin_ui_autogen/H3UCWBA5IH/../../../../ui/mainwidget/devicePage/trigger/TriggerSettingsLogic.h \
 ../../device/reports/HallEffectReports.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QPair \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qpair.h \
 /usr/include/c++/12/optional \
 zeblin_ui_autogen/H3UCWBA5IH/moc_HallEffectController.cpp \
 zeblin_ui_autogen/H3UCWBA5IH/../../../../ui/mainwidget/devicePage/trigger/HallEffectController.h \
 zeblin_ui_autogen/IFAFOA22LT/moc_DFirwareInfoItem.cpp \
 zeblin_ui_autogen/IFAFOA22LT/../../../../ui/mainwidget/firmware/DFirwareInfoItem.h \
 zeblin_ui_autogen/IFAFOA22LT/moc_DFirwareInfoShow.cpp \
 zeblin_ui_autogen/IFAFOA22LT/../../../../ui/mainwidget/firmware/DFirwareInfoShow.h \
 zeblin_ui_autogen/IFAFOA22LT/moc_DUpdateFirmwareDia.cpp \
 zeblin_ui_autogen/IFAFOA22LT/moc_FirmwareFlasher.cpp \
 zeblin_ui_autogen/IFAFOA22LT/moc_UpdateFirmwareInfoItem.cpp \
 zeblin_ui_autogen/IFAFOA22LT/../../../../ui/mainwidget/firmware/UpdateFirmwareInfoItem.h \
 ../../device/MainHidInterFace.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QMutex \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qmutex.h \
 ../../app/PreparedThread.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QThread \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qthread.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qdeadlinetimer.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qelapsedtimer.h \
 /usr/include/c++/12/future /usr/include/c++/12/mutex \
 /usr/include/c++/12/bits/std_mutex.h \
 /usr/include/c++/12/bits/unique_lock.h \
 /usr/include/c++/12/condition_variable \
 /usr/include/c++/12/bits/atomic_futex.h /usr/include/c++/12/deque \
 /usr/include/c++/12/bits/stl_deque.h /usr/include/c++/12/bits/deque.tcc \
 zeblin_ui_autogen/MGPAKHVF7Y/moc_DCatchKeyAndMouseItem.cpp \
 zeblin_ui_autogen/MGPAKHVF7Y/../../../../ui/mainwidget/macro/DCatchKeyAndMouseItem.h \
 zeblin_ui_autogen/MGPAKHVF7Y/moc_DMacroListItem.cpp \
 zeblin_ui_autogen/MGPAKHVF7Y/../../../../ui/mainwidget/macro/DMacroListItem.h \
 ../../app/DDataManager.h /usr/include/x86_64-linux-gnu/qt5/QtGui/QFont \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qfont.h \
 ../../app/ThemeColourRecord.h ../../app/widgets/ArrowWidget.h \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/QPolygonF \
 /usr/include/x86_64-linux-gnu/qt5/QtGui/qpolygon.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QRectF \
 zeblin_ui_autogen/MGPAKHVF7Y/moc_DMacroPage.cpp \
 zeblin_ui_autogen/MGPAKHVF7Y/../../../../ui/mainwidget/macro/DMacroPage.h \
 zeblin_ui_autogen/MGPAKHVF7Y/../../../../ui/mainwidget/macro/MacroRecords.h \
 zeblin_ui_autogen/MGPAKHVF7Y/moc_macroMenuToolWidget.cpp \
 zeblin_ui_autogen/MGPAKHVF7Y/../../../../ui/mainwidget/macro/macroMenuToolWidget.h \
 zeblin_ui_autogen/IS4Y5HJQPN/moc_DAllKeysItemKey.cpp \
 zeblin_ui_autogen/IS4Y5HJQPN/../../../../ui/mainwidget/seniorKeys/DAllKeysItemKey.h \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/QPushButton \
 /usr/include/x86_64-linux-gnu/qt5/QtWidgets/qpushbutton.h \
 zeblin_ui_autogen/IS4Y5HJQPN/moc_DAllKeysShowPage.cpp \
 zeblin_ui_autogen/IS4Y5HJQPN/../../../../ui/mainwidget/seniorKeys/DAllKeysShowPage.h \
 zeblin_ui_autogen/IS4Y5HJQPN/moc_DDksShowWidget.cpp \
 zeblin_ui_autogen/IS4Y5HJQPN/../../../../ui/mainwidget/seniorKeys/DDksShowWidget.h \
 ../../ui/mainwidget/seniorKeys/DksGridRules.h \
 zeblin_ui_autogen/IS4Y5HJQPN/moc_DSeniorKeyEventListItem.cpp \
 zeblin_ui_autogen/IS4Y5HJQPN/../../../../ui/mainwidget/seniorKeys/DSeniorKeyEventListItem.h \
 zeblin_ui_autogen/IS4Y5HJQPN/moc_DSeniorKeysPage.cpp \
 zeblin_ui_autogen/IS4Y5HJQPN/../../../../ui/mainwidget/seniorKeys/DSeniorKeysPage.h \
 zeblin_ui_autogen/IS4Y5HJQPN/moc_DSeniorKeysRecordExplainDia.cpp \
 zeblin_ui_autogen/IS4Y5HJQPN/../../../../ui/mainwidget/seniorKeys/DSeniorKeysRecordExplainDia.h \
 zeblin_ui_autogen/IS4Y5HJQPN/moc_DStrokeConfigView.cpp \
 zeblin_ui_autogen/IS4Y5HJQPN/../../../../ui/mainwidget/seniorKeys/DStrokeConfigView.h \
 zeblin_ui_autogen/BQFEA2DJUL/moc_DSettingsDia.cpp \
 zeblin_ui_autogen/BQFEA2DJUL/../../../../ui/mainwidget/settings/DSettingsDia.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/QVariant \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qvariant.h \
 /usr/include/x86_64-linux-gnu/qt5/QtCore/qmap.h \
 /usr/include/c++/12/variant
