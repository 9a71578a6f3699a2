# Looks for a data file in a folder that does not exist, as the build looks for a Debian package's
# data: configuring must stop with the package's name and scripts/setup (the test's regular
# expression checks the message).
include(${SOURCE}/cmake/PackageData.cmake)
quillora_find_package_file(QUILLORA_TEST_MISSING dict.txt /nonexistent/quillora-test python3-jieba)
