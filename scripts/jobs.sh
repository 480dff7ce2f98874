# Sourced by the build scripts: how many compile (and test) jobs run at once. OMBRIX_JOBS, else
# CMAKE_BUILD_PARALLEL_LEVEL (cmake's own name for it), else every processor.
ombrix_jobs=${OMBRIX_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
