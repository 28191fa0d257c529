# cmake -DGZIP=... -DIN=... -DOUT=... -P Gzip.cmake
# Compresses IN into OUT as Debian wants documents: best compression, and neither the file
# name nor its time inside (gzip -n), so that the same text gives the same bytes.
execute_process(COMMAND "${GZIP}" -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
