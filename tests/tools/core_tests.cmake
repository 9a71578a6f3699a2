quillora_test(tst_folderrules core tst_folderrules.cpp)
