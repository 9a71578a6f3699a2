quillora_test(tst_hashfile core tst_hashfile.cpp)
quillora_test(tst_folderrules core tst_folderrules.cpp)
