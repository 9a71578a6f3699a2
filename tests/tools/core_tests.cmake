quillora_test(tst_hashfile core tst_hashfile.cpp)
